// The hub's tutorials: scripted talks and a pointing finger that walk a new player through the game. When
// the hub opens it runs the first-visit tutorial (how to enter a stage), else the quest tutorial after the
// first battle (which flows into the character level-up tutorial), else the level-up tutorial, else the
// first pending feature tutorial of a menu the user level has opened. Which one is TutorialRule's; every
// tutorial is marked done and saved before its first talk, so one that is cut short never comes back.
//
// A talk waits for its confirm button; a pointing step waits 0.3 s, then puts the finger over the button
// and waits for its press (the button's own action still runs). A press within those 0.3 s does not count.
// Each step has a confirmation of its own, and a step's listener on a button goes quiet once the step is
// over, so a press left over from one step never confirms another. A button under a popup is waited for:
// the player closes the popup as usual and then presses the button itself. Only a button the player could
// never press (switched off, or not interactable) lets the finger take the press instead; the level-up
// tutorial then leaves out its praise for a level that was not bought. A talk waits while a popup the
// player has to close is open over the hub (a reward notice, the level-up notice), so no tutorial starts
// or talks under one, and the talk box lies under the hub's popups, so one that opens during a talk stays
// in reach. The stage popup that the first visit points into is looked up by name; when it is
// not there the tutorial ends there.
//
// One feature tutorial runs at a time: `CheckSimpleTutorialActive` (owner of the hub's hook while the
// manager lives; the level-up notice runs it when closed in the hub) starts at most one, after closing the
// open hub popups; called while a tutorial runs, it waits and runs once that one has ended.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}  // namespace engine

class MainScene;
class UserData;

class TutorialManager_Outgame : public MonoSingleton<TutorialManager_Outgame> {
public:
    // How long a pointing step waits before the finger shows and a press counts.
    static constexpr double kFingerDelay = 0.3;

    engine::Template TutorialTalkPopup;
    engine::Template FocusFinger;
    bool isTalkConfirmed = false;
    engine::Ref<engine::Button> Tutorial_Start_EntranceButton;
    engine::Ref<engine::Button> Tutorial_Start_StartButton;
    engine::Ref<engine::Button> Tutorial_Quest_QuestButton;
    engine::Ref<engine::Button> Tutorial_LevelUp_LevelUpButton;
    engine::Ref<engine::Button> SimpleTutorial_CharacterButton, SimpleTutorial_InvestButton,
        SimpleTutorial_AchievementButton, SimpleTutorial_SkillButton, SimpleTutorial_AwakeningButton,
        SimpleTutorial_ShelterButton;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the first pending feature tutorial, if any (waits while another tutorial runs).
    void CheckSimpleTutorialActive();
    // Mark the slot done, save, start the feature's routine.
    void SimpleTutorial_Arifact();
    void SimpleTutorial_Invest();
    void SimpleTutorial_Achievement();
    void SimpleTutorial_Skill();
    void SimpleTutorial_Awakening();
    void SimpleTutorial_Shelter();

    // Opens a talk box with the text; its confirmation is the current step's.
    void ShowTutorialTalk(const std::string& text);
    void OnTalkConfirm();

    // Whether a tutorial routine is running, talks opened, fingers shown and the tutorial last begun
    // (its slot, -1 none) (tests).
    bool running() const { return running_ > 0; }
    int talksShown() const { return talksShown_; }
    int fingersShown() const { return fingersShown_; }
    int lastBegun() const { return lastBegun_; }

    // Binds the manager to the hub's buttons (after every screen has added its parts) and returns it.
    static TutorialManager_Outgame* Build(MainScene& hub);

private:
    // One talk's or one pointing's confirmation; a listener holding a spent step does nothing.
    struct Step {
        bool confirmed = false;
        bool spent = false;
    };

    engine::Routine WaitTalkConfirm();
    engine::Routine ShowFocusFingerToButton(engine::Ref<engine::Button> button);
    engine::Routine Talk(std::string term);
    engine::Routine Point(engine::Ref<engine::Button> button);
    engine::Routine Talks(std::vector<std::string> terms);
    engine::Routine StartTutorialRoutine();
    engine::Routine QuestTutorialRoutine();
    engine::Routine LevelUpTutorialRoutine();
    engine::Routine ArtifactTutorialRoutine();
    engine::Routine InvestTutorialRoutine();
    engine::Routine AchievementTutorialRoutine();
    engine::Routine SkillTutorialRoutine();
    engine::Routine AwakeningTutorialRoutine();
    engine::Routine ShelterTutorialRoutine();
    engine::Routine FeatureRoutine(std::string feature, std::vector<engine::Ref<engine::Button>> buttons);

    // Whether a popup is open over the hub (listed with the back key, or opened over the hub's canvas).
    bool PopupOpen() const;
    // Marks the slot begun and saves; false when there is no record.
    bool BeginSlot(int slot);
    void Enter();
    void Leave();

    std::shared_ptr<Step> talkStep_;
    engine::Ref<engine::GameObject> talkPopup_;
    int running_ = 0;
    bool recheckWaiting_ = false;
    int talksShown_ = 0;
    int fingersShown_ = 0;
    int lastBegun_ = -1;
};
