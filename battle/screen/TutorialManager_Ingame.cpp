/*
 * Runs the opening talks as one routine: it shows a talk, waits for isTalkConfirmed, and goes on
 * to the next. StartInGameTutorial takes the time stop and hides the stick before the routine
 * starts, and the routine gives both back after the last talk.
 */
#include "battle/screen/TutorialManager_Ingame.h"

#include "battle/screen/GameScene.h"
#include "common/TutorialTalkPopup.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/TutorialRule.h"

using namespace engine;

namespace {

void ShowController(bool shown) {
    if (GameScene* scene = GameScene::Instance())
        if (GameObject* c = scene->Controller.Get()) c->SetActive(shown);
}

}  // namespace

void TutorialManager_Ingame::Awake() {
    userData = UserData::Instance();
}

void TutorialManager_Ingame::OnDestroy() {
    // Covers a scene that goes away in the middle of the talks, when the routine never reaches its
    // own release.
    Time::ReleaseStop(kStop);
}

void TutorialManager_Ingame::StartInGameTutorial() {
    Time::HoldStop(kStop);
    ShowController(false);
    StartRoutine(InGameTutorialRoutine());
}

void TutorialManager_Ingame::ShowTutorialTalk(const std::string& text) {
    // Cleared before the popup exists; a confirmation left over from the previous talk would
    // otherwise end this one at once.
    isTalkConfirmed = false;
    GameScene* scene = GameScene::Instance();
    GameObject* parent = scene ? scene->Canvas.Get() : nullptr;
    GameObject* go = parent ? Instantiate(TutorialTalkPopup, &parent->transform()) : nullptr;
    auto* popup = go ? go->GetComponent<::TutorialTalkPopup>() : nullptr;
    if (!popup) {
        // Without a talk box there is nothing to wait for.
        isTalkConfirmed = true;
        return;
    }
    ++talksShown_;
    if (popup->Label_Talk) popup->Label_Talk->SetText(text);
    // The button may outlive this manager, so the listener holds a Ref and checks it instead of
    // capturing a bare pointer.
    Ref<TutorialManager_Ingame> self(this);
    if (popup->Button_Confirm)
        popup->Button_Confirm->onClick.AddListener([self] {
            if (TutorialManager_Ingame* t = self.Get()) t->OnTalkConfirm();
        });
}

Routine TutorialManager_Ingame::InGameTutorialRoutine() {
    // Done from now on, and the hub's quest tutorial pending.
    if (UserData* user = userData.Get())
        user->UpdateServerData(TutorialRule::Begin(*user, TutorialRule::kFirstBattle).changed);
    LocManager* loc = LocManager::Instance();
    for (int i = 1; i <= kTalkCount; ++i) {
        std::string term = "Tutorial/tutorial_ingame_" + std::to_string(i);
        ShowTutorialTalk(loc ? loc->Translate(term) : term);
        // Waits on a flag rather than on elapsed time, since the game's time is held throughout
        // the talks.
        co_await WaitUntil([this] { return isTalkConfirmed; });
    }
    Time::ReleaseStop(kStop);
    ShowController(true);
    finished_ = true;
}
