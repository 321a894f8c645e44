// The battle's developer status panel: built in every battle, it holds one line per artifact effect and
// awakening ability the player started with, and it shows on a developer's device only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

namespace {

std::vector<std::string> Lines(GameObject* panel) {
    std::vector<std::string> out;
    for (Transform* line : panel->transform().children())
        if (Label* l = line->gameObject()->GetComponentInChildren<Label>(true)) out.push_back(l->text);
    return out;
}

}  // namespace

TEST(DeveloperStatus, TheBattleWritesEachEffectIntoThePanelShownOnADevelopersDeviceOnly) {
    for (bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "developer's device" : "player's device");
        BattleRun run;
        run.Open(1, [&](UserData& user) {
            user.artifact_Use = {16, -1, -1, -1};
            user.awakening_Level.assign(user.awakening_Level.size(), 0);
            user.awakening_Level[0] = 1;
            if (BackEndManager* server = BackEndManager::Instance()) server->isDeveloperMode = developer;
        });
        run.game.Frames(3);
        GameScene* scene = run.scene();
        ASSERT_NE(scene, nullptr);
        GameObject* panel = scene->DEV_PlayerStatus.Get();
        ASSERT_NE(panel, nullptr) << "the battle builds no developer panel";
        EXPECT_EQ(panel->activeInHierarchy(), developer);
        // The artifact's main and second effects, then the awakening ability.
        std::vector<std::string> lines = Lines(panel);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].rfind("Stats_", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1].rfind("[SUB] ", 0), 0u) << lines[1];
        EXPECT_NE(lines[2].find(' '), std::string::npos) << lines[2];
    }
}
