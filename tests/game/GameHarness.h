// A whole game run for tests: a temporary data folder, the platform stand-ins over it, an engine with the
// game's scenes, stepped by hand at 60 frames a second. Restart() ends the run (draining the server's
// queue) and starts a new one over the same folder and device store, as a second launch of the app would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "app/GameScenes.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Random.h"
#include "tests/TempDir.h"

class GameHarness {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit GameHarness(bool start = true) {
        engine::DeviceStore::ResetInMemory();
        if (start) Start();
    }
    ~GameHarness() { Stop(); }

    // Opens the platform and loads the first scene; `beforeScene` runs in between (fault injection).
    void Start(const std::function<void()>& beforeScene = {}) {
        std::string error;
        ASSERT_TRUE(GameBoot::Open(dir_, error, gameDataDir_)) << error;
        engine_ = std::make_unique<engine::Engine>();
        engine::Random::Seed(7);
        RegisterGameScenes(*engine_);
        if (beforeScene) beforeScene();
        engine_->LoadSceneNow(0);
    }
    void Stop() {
        engine_.reset();
        GameBoot::Close();
    }
    void Restart() {
        Stop();
        Start();
    }

    // The folder of the design tables and the settings for the next Start (empty: the source tree's).
    void UseGameData(const std::string& folder) { gameDataDir_ = folder; }

    // A player past every tutorial, for runs that test other screens through the hub: called as soon as
    // the hub exists (before its first frame would start the first-visit tutorial), or before a battle
    // that should not open with the battle tutorial.
    static void SkipTutorials() {
        if (UserData* user = UserData::Instance()) user->tutorialStatus.assign(10, 1);
    }

    engine::Engine& engine() { return *engine_; }
    const std::string& dir() const { return dir_; }
    double now() const { return engine::Time::time(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step(kFrame);
    }
    // Steps until `done` holds or `seconds` of game time pass; true when it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        int frames = static_cast<int>(seconds * 60) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine_->Step(kFrame);
        }
        return done();
    }

private:
    TempDir temp_;
    std::string dir_ = temp_.path().string();
    std::string gameDataDir_;
    std::unique_ptr<engine::Engine> engine_;
};
