#include "hub/TutorialManager_Outgame.h"

#include "common/TutorialTalkPopup.h"
#include "core/BackButtonManager.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hub/FocusFinger.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/QuestManager.h"
#include "hub/StageDetailPopup.h"
#include "rules/TutorialRule.h"

using namespace engine;

namespace {

Ref<TutorialManager_Outgame> hookOwner;

std::string Translate(const std::string& term) {
    LocManager* loc = LocManager::Instance();
    return loc ? loc->Translate(term) : term;
}

// The button named `name` below `root` (the hub's bottom bar or the character screen, neither of which is
// a button itself).
Button* ButtonIn(const Ref<GameObject>& root, const std::string& name) {
    GameObject* found = FindInChildren(root.Get(), name);
    return found ? found->GetComponent<Button>() : nullptr;
}

Button* ButtonOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<Button>() : nullptr;
}

}  // namespace

void TutorialManager_Outgame::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    hookOwner = this;
    HubHooks::CheckSimpleTutorialActive = [] {
        if (TutorialManager_Outgame* t = hookOwner.Get()) t->CheckSimpleTutorialActive();
    };
}

void TutorialManager_Outgame::OnDestroy() {
    if (hookOwner.Get() != this) return;
    hookOwner.Reset();
    HubHooks::CheckSimpleTutorialActive = nullptr;
}

// Every time the hub opens: the chained tutorials in their order, else a feature tutorial.
void TutorialManager_Outgame::Start() {
    UserData* user = userData.Get();
    if (!user) return;
    switch (TutorialRule::ChooseAtHubOpen(*user)) {
        case TutorialRule::HubChoice::FirstVisit:
            StartRoutine(StartTutorialRoutine());
            break;
        case TutorialRule::HubChoice::Quest:
            StartRoutine(QuestTutorialRoutine());
            break;
        case TutorialRule::HubChoice::LevelUp:
            StartRoutine(LevelUpTutorialRoutine());
            break;
        case TutorialRule::HubChoice::Features:
            CheckSimpleTutorialActive();
            break;
    }
}

void TutorialManager_Outgame::CheckSimpleTutorialActive() {
    UserData* user = userData.Get();
    if (!user) return;
    int slot = TutorialRule::FirstPendingFeature(*user);
    if (slot < 0) return;
    // One tutorial at a time: this call is taken up again when the running one ends.
    if (running_ > 0) {
        recheckWaiting_ = true;
        return;
    }
    if (BackButtonManager* back = BackButtonManager::Instance()) back->RemoveAllPopup();
    switch (slot) {
        case 4:
            SimpleTutorial_Arifact();
            break;
        case 5:
            SimpleTutorial_Invest();
            break;
        case 6:
            SimpleTutorial_Achievement();
            break;
        case 7:
            SimpleTutorial_Skill();
            break;
        case 8:
            SimpleTutorial_Awakening();
            break;
        case 9:
            SimpleTutorial_Shelter();
            break;
        default:
            break;
    }
}

bool TutorialManager_Outgame::BeginSlot(int slot) {
    UserData* user = userData.Get();
    if (!user) return false;
    RuleResult<> begun = TutorialRule::Begin(*user, slot);
    if (!begun) return false;
    user->UpdateServerData(begun.changed);
    lastBegun_ = slot;
    return true;
}

void TutorialManager_Outgame::SimpleTutorial_Arifact() {
    if (BeginSlot(4)) StartRoutine(ArtifactTutorialRoutine());
}
void TutorialManager_Outgame::SimpleTutorial_Invest() {
    if (BeginSlot(5)) StartRoutine(InvestTutorialRoutine());
}
void TutorialManager_Outgame::SimpleTutorial_Achievement() {
    if (BeginSlot(6)) StartRoutine(AchievementTutorialRoutine());
}
void TutorialManager_Outgame::SimpleTutorial_Skill() {
    if (BeginSlot(7)) StartRoutine(SkillTutorialRoutine());
}
void TutorialManager_Outgame::SimpleTutorial_Awakening() {
    if (BeginSlot(8)) StartRoutine(AwakeningTutorialRoutine());
}
void TutorialManager_Outgame::SimpleTutorial_Shelter() {
    if (BeginSlot(9)) StartRoutine(ShelterTutorialRoutine());
}

void TutorialManager_Outgame::Enter() {
    ++running_;
}

void TutorialManager_Outgame::Leave() {
    if (running_ > 0) --running_;
    if (running_ == 0 && recheckWaiting_) {
        recheckWaiting_ = false;
        CheckSimpleTutorialActive();
    }
}

void TutorialManager_Outgame::ShowTutorialTalk(const std::string& text) {
    isTalkConfirmed = false;
    if (talkStep_) talkStep_->spent = true;
    auto step = std::make_shared<Step>();
    talkStep_ = step;
    talkPopup_.Reset();
    MainScene* hub = mainScene.Get();
    GameObject* parent = hub ? hub->Canvas.Get() : nullptr;
    GameObject* go =
        parent && TutorialTalkPopup ? Instantiate(TutorialTalkPopup, &parent->transform()) : nullptr;
    auto* popup = go ? go->GetComponent<::TutorialTalkPopup>() : nullptr;
    if (!popup) {
        // Without a talk box there is nothing to wait for.
        step->confirmed = true;
        return;
    }
    // Under the hub's popups: one that opens while the talk is shown (the level-up notice of the landing)
    // is drawn over it and stays in reach.
    if (GameObject* layer = hub->Popup.Get(); layer && layer->transform().parent() == &parent->transform())
        go->transform().SetSiblingIndex(layer->transform().GetSiblingIndex());
    talkPopup_ = go;
    ++talksShown_;
    if (popup->Label_Talk) popup->Label_Talk->SetText(text);
    std::weak_ptr<Step> weak = step;
    Ref<TutorialManager_Outgame> self(this);
    if (popup->Button_Confirm)
        popup->Button_Confirm->onClick.AddListener([weak, self] {
            std::shared_ptr<Step> s = weak.lock();
            if (!s || s->spent) return;
            s->confirmed = true;
            if (TutorialManager_Outgame* t = self.Get()) t->isTalkConfirmed = true;
        });
}

void TutorialManager_Outgame::OnTalkConfirm() {
    isTalkConfirmed = true;
    if (talkStep_ && !talkStep_->spent) talkStep_->confirmed = true;
}

// The routines below build every wait and every routine they wait for in a statement of its own: a
// temporary with a destructor inside a `co_await` expression is not safe with every compiler we build on.

// Ends once the current talk is confirmed; a talk box that went away unconfirmed ends it too.
Routine TutorialManager_Outgame::WaitTalkConfirm() {
    std::shared_ptr<Step> held = talkStep_;
    Step* step = held.get();
    Ref<GameObject> popup = talkPopup_;
    if (step && !step->confirmed && popup) {
        auto confirmed = WaitUntil([step, popup] { return step->confirmed || !popup; });
        co_await confirmed;
    }
    if (step) step->spent = true;
}

Routine TutorialManager_Outgame::ShowFocusFingerToButton(Ref<Button> button) {
    isTalkConfirmed = false;
    auto delay = WaitSeconds(kFingerDelay);
    co_await delay;
    MainScene* hub = mainScene.Get();
    Button* target = button.Get();
    GameObject* parent = hub ? hub->Canvas.Get() : nullptr;
    // A button that is gone has nothing to point at: the step ends.
    if (!target || !parent || !FocusFinger) co_return;
    GameObject* fingerObject = Instantiate(FocusFinger, &parent->transform());
    auto* finger = fingerObject ? fingerObject->GetComponent<::FocusFinger>() : nullptr;
    if (!finger) co_return;
    ++fingersShown_;
    finger->target = target;
    finger->Follow();
    std::shared_ptr<Step> held = std::make_shared<Step>();
    Step* step = held.get();
    std::weak_ptr<Step> weak = held;
    Ref<TutorialManager_Outgame> self(this);
    Ref<GameObject> fingerRef(fingerObject);
    auto confirm = [weak, self, fingerRef] {
        std::shared_ptr<Step> s = weak.lock();
        if (!s || s->spent) return;
        s->confirmed = true;
        if (TutorialManager_Outgame* t = self.Get()) t->isTalkConfirmed = true;
        if (GameObject* f = fingerRef.Get()) Destroy(f);
    };
    // After the button's own listeners, so its action runs first.
    int listener = target->onClick.AddListener(confirm);
    finger->onCaughtPress = confirm;
    auto pressed = WaitUntil([step, button] { return step->confirmed || !button; });
    co_await pressed;
    step->spent = true;
    if (Button* b = button.Get()) b->onClick.RemoveListener(listener);
    if (GameObject* f = fingerRef.Get()) Destroy(f);
}

// A talk never covers a popup the player has to close (the quest's reward notice, the level-up notice):
// it waits until every popup over the hub is closed.
bool TutorialManager_Outgame::PopupOpen() const {
    BackButtonManager* back = BackButtonManager::Instance();
    MainScene* hub = mainScene.Get();
    return back && back->AnyPopupOpen(hub ? hub->Canvas.Get() : nullptr);
}

Routine TutorialManager_Outgame::Talk(std::string term) {
    if (PopupOpen()) {
        Ref<TutorialManager_Outgame> self(this);
        auto closed = WaitUntil([self] { return !self || !self->PopupOpen(); });
        co_await closed;
    }
    ShowTutorialTalk(Translate(term));
    RoutineHandle wait = StartRoutine(WaitTalkConfirm());
    co_await wait;
}

Routine TutorialManager_Outgame::Point(Ref<Button> button) {
    RoutineHandle pointing = StartRoutine(ShowFocusFingerToButton(button));
    co_await pointing;
}

Routine TutorialManager_Outgame::Talks(std::vector<std::string> terms) {
    for (const std::string& term : terms) {
        RoutineHandle talk = StartRoutine(Talk(term));
        co_await talk;
    }
}

Routine TutorialManager_Outgame::StartTutorialRoutine() {
    Enter();
    if (!BeginSlot(TutorialRule::kFirstVisit)) {
        Leave();
        co_return;
    }
    RoutineHandle talks = StartRoutine(
        Talks({"Tutorial/tutorial_start_1", "Tutorial/tutorial_start_2", "Tutorial/tutorial_start_3"}));
    co_await talks;
    // The entrance shows once the character has landed: the finger does not point at it before.
    Ref<MainScene> hub = mainScene;
    auto landed = WaitUntil(
        [hub] { return !hub || hub->curMainScenePlayerState != MainScene::MainScenePlayerState::Fall; });
    co_await landed;
    RoutineHandle entrance = StartRoutine(Point(Tutorial_Start_EntranceButton));
    co_await entrance;
    // The entrance opened the stage popup: point at its start button and let the player go.
    GameObject* popup = FindGameObject("StageDetailPopup(Clone)");
    auto* stage = popup ? popup->GetComponent<StageDetailPopup>() : nullptr;
    if (stage && stage->Button_Start) {
        Tutorial_Start_StartButton = stage->Button_Start;
        StartRoutine(ShowFocusFingerToButton(Tutorial_Start_StartButton));
    }
    Leave();
}

Routine TutorialManager_Outgame::QuestTutorialRoutine() {
    Enter();
    if (!BeginSlot(TutorialRule::kQuest)) {
        Leave();
        co_return;
    }
    RoutineHandle before = StartRoutine(Talks({"Tutorial/tutorial_quest_1", "Tutorial/tutorial_quest_2"}));
    co_await before;
    RoutineHandle quest = StartRoutine(Point(Tutorial_Quest_QuestButton));
    co_await quest;
    RoutineHandle after = StartRoutine(Talks({"Tutorial/tutorial_quest_3", "Tutorial/tutorial_quest_4"}));
    co_await after;
    RoutineHandle levelUp = StartRoutine(LevelUpTutorialRoutine());
    co_await levelUp;
    Leave();
}

Routine TutorialManager_Outgame::LevelUpTutorialRoutine() {
    Enter();
    if (!BeginSlot(TutorialRule::kLevelUp)) {
        Leave();
        co_return;
    }
    RoutineHandle before = StartRoutine(
        Talks({"Tutorial/tutorial_levelup_1", "Tutorial/tutorial_levelup_2", "Tutorial/tutorial_levelup_3"}));
    co_await before;
    if (UserData* user = userData.Get()) {
        user->UpdateServerData(TutorialRule::GrantLevelUpGold(*user).changed);
        HubHooks::Rechecks();
    }
    UserData* user = userData.Get();
    int levelBefore = user ? user->characterLevel : 0;
    RoutineHandle levelUp = StartRoutine(Point(Tutorial_LevelUp_LevelUpButton));
    co_await levelUp;
    // The praise for the new level only follows a level that was bought (the finger takes the press of a
    // button that could not buy one).
    user = userData.Get();
    std::vector<std::string> closing{"Tutorial/tutorial_levelup_5"};
    if (user && user->characterLevel > levelBefore)
        closing.insert(closing.begin(), "Tutorial/tutorial_levelup_4");
    RoutineHandle after = StartRoutine(Talks(closing));
    co_await after;
    auto frame = NextFrame();
    co_await frame;
    Leave();
}

// Two talks, then the buttons one after the other, each waiting for its press.
Routine TutorialManager_Outgame::FeatureRoutine(std::string feature, std::vector<Ref<Button>> buttons) {
    Enter();
    std::vector<std::string> terms{"Tutorial/tutorial_feature_" + feature + "_1",
                                   "Tutorial/tutorial_feature_" + feature + "_2"};
    RoutineHandle talks = StartRoutine(Talks(terms));
    co_await talks;
    for (const Ref<Button>& button : buttons) {
        RoutineHandle pointing = StartRoutine(Point(button));
        co_await pointing;
    }
    Leave();
}

Routine TutorialManager_Outgame::ArtifactTutorialRoutine() {
    return FeatureRoutine("artifact", {SimpleTutorial_CharacterButton});
}
Routine TutorialManager_Outgame::InvestTutorialRoutine() {
    return FeatureRoutine("invest", {SimpleTutorial_InvestButton});
}
Routine TutorialManager_Outgame::AchievementTutorialRoutine() {
    return FeatureRoutine("achievement", {SimpleTutorial_AchievementButton});
}
// The skills live on the character screen's skill tab: the character button, then the tab.
Routine TutorialManager_Outgame::SkillTutorialRoutine() {
    return FeatureRoutine("skill", {SimpleTutorial_CharacterButton, SimpleTutorial_SkillButton});
}
// The awakening opens from the character screen too: the character button, then its awakening door.
Routine TutorialManager_Outgame::AwakeningTutorialRoutine() {
    return FeatureRoutine("awakening", {SimpleTutorial_CharacterButton, SimpleTutorial_AwakeningButton});
}
Routine TutorialManager_Outgame::ShelterTutorialRoutine() {
    return FeatureRoutine("shelter", {SimpleTutorial_ShelterButton});
}

TutorialManager_Outgame* TutorialManager_Outgame::Build(MainScene& hub) {
    GameObject* go = GameObject::Create("TutorialManager_Outgame");
    auto* tutorial = go->AddComponent<TutorialManager_Outgame>();
    tutorial->mainScene = &hub;
    tutorial->TutorialTalkPopup = TutorialTalkPopup::Template();
    tutorial->FocusFinger = FocusFinger::Template();
    tutorial->Tutorial_Start_EntranceButton = ButtonOf(hub.MapButton);
    if (QuestManager* quest = FindObjectOfType<QuestManager>())
        tutorial->Tutorial_Quest_QuestButton = quest->Button_QuestClaimButton;
    tutorial->Tutorial_LevelUp_LevelUpButton = hub.Button_LevelUp;
    tutorial->SimpleTutorial_CharacterButton = ButtonIn(hub.Bottom, "Button_Character");
    tutorial->SimpleTutorial_InvestButton = ButtonOf(hub.Button_Invest);
    tutorial->SimpleTutorial_AchievementButton = ButtonOf(hub.Button_Achievement);
    // The character screen's skill tab; without that screen, the hub's skill menu.
    Button* skillTab = ButtonIn(hub.CharacterPopup, "Button_SkillTab");
    tutorial->SimpleTutorial_SkillButton = skillTab ? skillTab : ButtonIn(hub.Bottom, "Button_Skill");
    // The character screen's awakening door; without that screen, the hub's awakening menu.
    Button* awakeningDoor = ButtonIn(hub.CharacterPopup, "Button_Awakening");
    tutorial->SimpleTutorial_AwakeningButton =
        awakeningDoor ? awakeningDoor : ButtonIn(hub.Bottom, "Button_Awakening");
    tutorial->SimpleTutorial_ShelterButton = ButtonOf(hub.Button_Shelter);
    return tutorial;
}
