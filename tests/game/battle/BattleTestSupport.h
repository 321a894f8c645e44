// A signed-in game run that opens the battle scene on a chosen stage, for the battle's screen tests.
#pragma once

#include <gtest/gtest.h>

#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/UserData.h"
#include "engine/util/DeviceStore.h"
#include "services/BackEndManager.h"
#include "tests/game/GameHarness.h"

class BattleRun {
public:
    GameHarness game;

    // Signs in (scene 1 reached) and opens scene 2 on `stage`; `prepare` may change the record first.
    void Open(int stage = 1, const std::function<void(UserData&)>& prepare = {}) {
        ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 15));
        UserData* user = UserData::Instance();
        ASSERT_NE(user, nullptr);
        // No tutorial, unless the preparation asks for one.
        GameHarness::SkipTutorials();
        if (prepare) prepare(*user);
        engine::DeviceStore::SetInt("EnterStage", stage);
        game.engine().LoadSceneNow(2);
        opened = engine::Time::time();
    }
    double Elapsed() const { return engine::Time::time() - opened; }
    // Steps until `seconds` after the scene opened.
    void RunTo(double seconds) {
        while (Elapsed() < seconds) game.Frames(1);
    }
    GameManager* gm() { return GameManager::Instance(); }
    GameScene* scene() { return GameScene::Instance(); }
    Player* player() { return gm() ? gm()->player.Get() : nullptr; }
    // Makes the player shrug off every hit (the tests that watch the clock stand still among monsters).
    void Shield() {
        if (Player* p = player()) p->shieldCount = 1e9f;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

    double opened = 0;
};
