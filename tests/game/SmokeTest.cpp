// A run that starts straight in the hub or in the battle (as `--scene 1` and `--scene 2` do) builds its
// scene over the persistent root, signs in beside it and plays for a few seconds without an error.
#include <gtest/gtest.h>

#include "engine/util/Log.h"
#include "services/BackEndManager.h"
#include "tests/game/GameHarness.h"

TEST(GameSmoke, StartingInTheHubOrTheBattleRunsWithoutAnError) {
    for (int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        GameHarness game(false);
        game.Start();
        engine::Log::ClearLines();
        game.engine().LoadSceneNow(scene);
        game.Frames(60 * 5);
        EXPECT_EQ(game.engine().activeScene(), scene);
        BackEndManager* server = engine::FindObjectOfType<BackEndManager>();
        ASSERT_NE(server, nullptr);
        EXPECT_TRUE(server->isLoginSuccess);
        for (const std::string& line : engine::Log::Lines())
            EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }
}
