// What the tests that play through the hub share: the hub and the record of the running game, the shown
// texts, a press as the player's finger gives it, the waits for the hub, and the player's row as the
// server holds it. Waits that differ (how long, whether the tutorials are skipped first) have names or
// arguments that say so.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "hub/MainScene.h"
#include "platform/Platform.h"
#include "tests/game/GameHarness.h"

inline MainScene* Hub() {
    return engine::FindObjectOfType<MainScene>();
}
inline UserData* User() {
    return UserData::Instance();
}
inline const DesignTables& Tables() {
    return *DesignData::Instance()->tables();
}
// The term in the language shown.
inline std::string T(const std::string& term) {
    return LocManager::Instance()->Translate(term);
}
inline std::string Text(const engine::Ref<engine::Label>& l) {
    return l ? l->text : "<none>";
}
inline bool Shown(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject()->activeInHierarchy();
}
inline engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// A press and release of the pointer at the middle of the button, through the event system.
inline void Press(GameHarness& game, engine::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::RectTransform* rt = engine::RectOf(button->gameObject());
    ASSERT_NE(rt, nullptr);
    engine::Vec2 at = rt->GetWorldRect().Center();
    engine::Input::FeedPointer(at, true);
    game.Frames(1);
    engine::Input::FeedPointer(at, false);
    game.Frames(1);
}

// Until the hub scene is up, `seconds` at the most.
inline bool ReachHub(GameHarness& game, double seconds = 10) {
    return game.StepUntil([&] { return game.engine().activeScene() == 1 && Hub(); }, seconds);
}
// Until the character has landed and the idle actions run, `seconds` at the most.
inline bool Landed(GameHarness& game, double seconds) {
    return game.StepUntil(
        [] { return Hub() && Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Auto; },
        seconds);
}
// Until the hub scene is up with the character landed, 12 s at the most.
inline bool LandedInHub(GameHarness& game) {
    return game.StepUntil(
        [&] {
            return game.engine().activeScene() == 1 && Hub() &&
                   Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Auto;
        },
        12);
}
// A player past every tutorial (skipped before the hub's first frame would start one), in the hub with
// the character landed; the hub has `reachSeconds` to come up.
inline bool LandedPastTutorials(GameHarness& game, double reachSeconds) {
    if (!ReachHub(game, reachSeconds)) return false;
    GameHarness::SkipTutorials();
    return LandedInHub(game);
}
// A player past every tutorial, in the hub two frames after its first; the character may still be landing.
inline bool InHubPastTutorials(GameHarness& game) {
    if (!ReachHub(game)) return false;
    GameHarness::SkipTutorials();
    game.Frames(2);
    return true;
}

// The player's row as the server holds it.
inline nlohmann::json OwnRow() {
    platform::BackendResult r = platform::Platform::Current().backend().GetMyData("User", {}, 1);
    EXPECT_TRUE(r.IsSuccess()) << r.ToString();
    return r.GetJson()["rows"][0];
}
// The parameter of the newest analytics event of that name, -1 when none was reported.
inline int64_t LastEvent(const std::string& name, const std::string& parameter) {
    auto events = platform::Platform::Current().analytics().Events(name);
    return events.empty() ? -1 : events.back().parameters.at(parameter);
}
