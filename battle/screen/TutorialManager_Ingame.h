// The battle tutorial: the first stage a new player enters opens with four talks while the game stands
// still and the stick is hidden, then hands the game back. The stage loop asks for it at the end of its
// start sequence when the record's first-battle slot is pending. The slot is marked done (and the quest
// tutorial made pending) and saved before the first talk, so a battle left during the talks never shows
// it again. Its time stop is its own: the pause and its resume leave it held, and it is released when the
// talks end or the scene goes away (a restart or a scene load releases every stop).
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UserData;

class TutorialManager_Ingame : public MonoSingleton<TutorialManager_Ingame> {
public:
    static constexpr const char* kStop = "BattleTutorial";
    static constexpr int kTalkCount = 4;

    engine::Template TutorialTalkPopup;
    bool isTalkConfirmed = false;
    engine::Ref<UserData> userData;

    void Awake() override;
    void OnDestroy() override;

    void StartInGameTutorial();
    void ShowTutorialTalk(const std::string& text);
    void OnTalkConfirm() { isTalkConfirmed = true; }
    // Talks opened and whether the routine has handed the game back (tests).
    int talksShown() const { return talksShown_; }
    bool finished() const { return finished_; }

private:
    engine::Routine InGameTutorialRoutine();

    int talksShown_ = 0;
    bool finished_ = false;
};
