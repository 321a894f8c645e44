/*
 * Builds the achievement screen and passes refreshes on to its rows. Build makes the frame and
 * registers it with the hub, AchievementInitializer fills the hub's `_AchievementSlot` with the
 * rows, and AchievementSlotDataUpdate walks that list, so a row missing from it is not refreshed.
 * OnEnable and OnDisable form a pair that hides parts of the hub and gives them back.
 */
#include "progression/AchievementPopup.h"

#include "core/UserData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "hub/MainScene.h"
#include "progression/AchievementList.h"
#include "progression/CampUi.h"
#include "rules/AchievementRule.h"

using namespace engine;
using UI = CampUi;

void AchievementPopup::ShowHubParts(bool popupShown) {
    UI::ShowHubParts(mainScene.Get(), popupShown, false);
}

void AchievementPopup::OnEnable() {
    mainScene = MainScene::Instance();
    ShowHubParts(true);
    AchievementSlotDataUpdate();
    if (engine::ScrollView* s = ScrollView.Get()) s->SetVerticalNormalizedPosition(1);
}

void AchievementPopup::OnDisable() {
    // While the scene unloads or this object is being destroyed, the hub's parts may be going too,
    // so they are left alone.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    ShowHubParts(false);
}

void AchievementPopup::AchievementInitializer() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    MainScene* hub = mainScene.Get();
    GameObject* parent = Achievement.Get();
    UserData* user = userData.Get();
    if (!hub || !parent || !user) return;
    // Resetting the list and destroying the old children lets a second call replace the rows
    // instead of adding to them. A row that fails to instantiate leaves an empty entry, which the
    // refresh skips.
    hub->_AchievementSlot.assign(AchievementRule::kTypeCount, Ref<GameObject>());
    DestroyChildren(parent);
    for (int i = 0; i < AchievementRule::kTypeCount; ++i) {
        GameObject* rowObject = Instantiate(AchievementList, &parent->transform());
        // The leading :: is needed because the member AchievementList, a template, hides the class
        // of that name here.
        auto* row = rowObject ? rowObject->GetComponent<::AchievementList>() : nullptr;
        if (!row) continue;
        hub->_AchievementSlot[static_cast<size_t>(i)] = rowObject;
        row->achievementIndex = i;
        row->achievmentType = AchievementRule::Types()[static_cast<size_t>(i)];
        // A saved step list shorter than the type list gives -1 for the types beyond its end.
        row->achievementStep = static_cast<size_t>(i) < user->achievementRewardStep.size()
                                   ? user->achievementRewardStep[static_cast<size_t>(i)]
                                   : -1;
        row->achievementPopup = this;
        row->AchievementSlotDataUpdate();
    }
}

void AchievementPopup::AchievementSlotDataUpdate() {
    MainScene* hub = mainScene.Get();
    if (!hub) return;
    for (const Ref<GameObject>& ref : hub->_AchievementSlot)
        if (GameObject* o = ref.Get())
            if (auto* row = o->GetComponent<::AchievementList>()) row->AchievementSlotDataUpdate();
}

AchievementPopup* AchievementPopup::Build(MainScene& hub) {
    if (!hub.Canvas) return nullptr;
    UI::Frame f =
        UI::Screen(&hub.Canvas->transform(), "AchievementPopup", "menu_achievement", {680, 1100}, 20);
    auto* popup = f.root->AddComponent<AchievementPopup>();
    engine::ScrollView* scroll = UiFactory::CreateScrollView(f.panel, "ScrollView", {640, 960}, true, 12);
    scroll->GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
    popup->ScrollView = scroll;
    popup->Achievement = scroll->content->gameObject();
    popup->AchievementList = AchievementList::Template();
    hub.AchievementPopup = f.root;
    return popup;
}
