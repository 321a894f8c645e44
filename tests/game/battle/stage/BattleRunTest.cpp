// Whole headless runs of stage 1: scripted keys walk the player to the goal and the clear reaches the
// embedded server; a player who stands still is caught by the fog and loses.
#include <gtest/gtest.h>

#include <string>

#include "platform/Platform.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

namespace {

// The player's row as the server holds it.
nlohmann::json ServerRow() {
    platform::BackendResult r = platform::Platform::Current().backend().GetMyData("User", {}, 1);
    if (!r.IsSuccess() || !r.GetJson().contains("rows") || r.GetJson()["rows"].empty()) return {};
    return r.GetJson()["rows"][0];
}

std::string Column(const nlohmann::json& row, const std::string& name) {
    if (!row.contains(name)) return "";
    const nlohmann::json& v = row[name];
    if (v.contains("N")) return v["N"].get<std::string>();
    if (v.contains("S")) return v["S"].get<std::string>();
    return "";
}

void Press(const std::string& key, bool down) {
    Input::FeedKey(key, down);
}

}  // namespace

TEST(BattleRun, WalkingToTheGoalClearsStageOneAndSavesIt) {
    BattleRun run;
    int savesBefore = 0;
    run.Open(1, [&](UserData& u) {
        u.maxStage = 1;
        savesBefore = u.saveCount;
    });
    GameManager* gm = run.gm();
    run.RunTo(4.1);
    ASSERT_EQ(gm->curGameState(), GameState::Play);
    run.Shield();  // monsters do not decide this run

    // Steer with the arrow keys; when an obstacle holds the player, sidestep for a while.
    Vec3 last = gm->PlayerPosition();
    int stuckFrames = 0, sidestep = 0;
    for (int frame = 0; frame < 60 * 40 && gm->curGameState() == GameState::Play; ++frame) {
        Vec3 d = gm->_Goal->transform().position() - gm->PlayerPosition();
        bool right = d.x > 0.3f, left = d.x<-0.3f, up = d.y> 0.3f, down = d.y < -0.3f;
        if (sidestep > 0) {
            --sidestep;
            bool alongX = std::abs(d.x) > std::abs(d.y);
            right = !alongX, left = false, up = alongX, down = false;
        }
        Press("Right", right);
        Press("Left", left);
        Press("Up", up);
        Press("Down", down);
        run.game.Frames(1);
        Vec3 now = gm->PlayerPosition();
        stuckFrames = Vec3::Distance(now, last) < 0.005f ? stuckFrames + 1 : 0;
        if (stuckFrames > 10) sidestep = 40;
        last = now;
    }
    Input::ReleaseAll();
    ASSERT_EQ(gm->curGameState(), GameState::End);
    ASSERT_TRUE(gm->isStageClear);

    run.RunTo(run.Elapsed() + 3.5);
    ASSERT_TRUE(BattleRun::Shown(run.scene()->StageClearPopup));
    run.game.Frames(10);  // the send queue goes out during the per-frame poll

    UserData* user = UserData::Instance();
    EXPECT_EQ(user->maxStage, 2);
    EXPECT_EQ(user->missionClear[0] % 10, 1);  // "StageClear" at least
    nlohmann::json row = ServerRow();
    ASSERT_FALSE(row.is_null());
    EXPECT_EQ(Column(row, "MaxStage"), "2");
    EXPECT_EQ(Column(row, "SaveCount"), std::to_string(user->saveCount));
    EXPECT_GT(user->saveCount, savesBefore);
    EXPECT_EQ(std::stod(Column(row, "Gold")), user->gold);
    EXPECT_NE(Column(row, "MissionClear").find(std::to_string(user->missionClear[0])), std::string::npos);
}

TEST(BattleRun, StandingStillEndsInDefeatWithNothingGranted) {
    BattleRun run;
    double goldBefore = 0;
    int playsBefore = 0;
    run.Open(1, [&](UserData& u) {
        goldBefore = u.gold;
        playsBefore = u.totalPlayCount;
    });
    GameManager* gm = run.gm();
    ASSERT_TRUE(run.game.StepUntil([&] { return gm->curGameState() == GameState::End; }, 4 + 185));
    EXPECT_FALSE(gm->isStageClear);
    run.RunTo(run.Elapsed() + 2.5);
    EXPECT_TRUE(BattleRun::Shown(run.scene()->GameOverPopup));
    run.game.Frames(10);
    UserData* user = UserData::Instance();
    EXPECT_DOUBLE_EQ(user->gold, goldBefore);
    EXPECT_EQ(user->totalPlayCount, playsBefore + 1);
    EXPECT_EQ(Column(ServerRow(), "TotalPlayCount"), std::to_string(user->totalPlayCount));
}
