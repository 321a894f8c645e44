// A whole headless run of the first boss stage: the boss stands on the hidden goal, its death reveals the
// goal, and touching the goal then clears the stage, which settles once.
#include <gtest/gtest.h>

#include "battle/bosses/Boss.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

TEST(BossRun, TheBossHidesTheGoalUntilItFallsAndTheStageSettlesOnce) {
    BattleRun run;
    run.Open(10, [](UserData& u) { u.maxStage = 10; });
    GameManager* gm = run.gm();
    run.RunTo(4.1);
    ASSERT_EQ(gm->curGameState(), GameState::Play);
    run.Shield();
    Boss* boss = gm->_Boss ? gm->_Boss->GetComponent<Boss>() : nullptr;
    ASSERT_NE(boss, nullptr) << "stage 10 has a boss";
    ASSERT_TRUE(gm->_Goal);
    EXPECT_FALSE(gm->_Goal->activeSelf()) << "the goal hides under the boss";

    boss->Hp(0);
    run.game.Frames(2);
    EXPECT_TRUE(gm->_Goal->activeSelf()) << "the boss's death reveals the goal";

    int savesBefore = UserData::Instance()->saveCount;
    // Carry the player onto the goal: the touch ends the stage as a clear.
    run.player()->transform().SetPosition(gm->_Goal->transform().position());
    run.game.Frames(10);
    ASSERT_EQ(gm->curGameState(), GameState::End);
    EXPECT_TRUE(gm->isStageClear);
    run.RunTo(run.Elapsed() + 4);
    int savesAfter = UserData::Instance()->saveCount;
    EXPECT_GT(savesAfter, savesBefore);
    EXPECT_TRUE(gm->settled());
    // Touching the goal again, or a late ending, changes nothing.
    run.player()->transform().SetPosition({0, 0, 0});
    run.game.Frames(5);
    run.player()->transform().SetPosition(gm->_Goal->transform().position());
    run.RunTo(run.Elapsed() + 4);
    EXPECT_EQ(UserData::Instance()->saveCount, savesAfter);
    EXPECT_EQ(UserData::Instance()->maxStage, 11);
}

// The equipped armour and the raised awakening abilities take effect when the battle's player starts.
TEST(BattleStart, EquippedArtifactsApplyWhenThePlayerStarts) {
    float plain = 0, armoured = 0;
    {
        BattleRun run;
        run.Open(1, [](UserData& u) { u.artifact_Use = {-1, -1, -1, -1}; });
        run.RunTo(4.1);
        plain = run.player()->MaxHp();
    }
    {
        BattleRun run;
        run.Open(1, [](UserData& u) { u.artifact_Use = {-1, 2, -1, -1}; });  // row 2: armour, +1 hit point
        run.RunTo(4.1);
        armoured = run.player()->MaxHp();
    }
    EXPECT_FLOAT_EQ(armoured, plain + 1);
}
