/*
 * Builds the popup's object tree and fills its list with a single slot instance. Template()
 * assembles card, title and empty list and stores the slot's own template in the component. At run
 * time Awake fetches the shared objects, OnEnable uses the scene reference to hide hub parts, and
 * Start has UserLevelListUpdate create the slot and pass it the player's level as an index. The
 * slot then fills its own widgets, so this code never touches labels or rewards.
 */
#include "hub/UserLevelPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "hub/MainScene.h"
#include "hub/UserLevelSlot.h"

using namespace engine;

void UserLevelPopup::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
}

void UserLevelPopup::ShowHubParts(bool show) {
    // Each part is tested separately, so one that is gone does not keep the other from being
    // switched. Without a main scene nothing happens, which is why Awake must have set the
    // reference before OnEnable runs.
    if (MainScene* hub = mainScene.Get())
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(show);
}

void UserLevelPopup::OnEnable() {
    ShowHubParts(false);
}

void UserLevelPopup::OnDisable() {
    // While the engine unloads or this object is already being destroyed, the hub parts are left
    // alone and no second Destroy is issued.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    ShowHubParts(true);
    Destroy(gameObject());
}

void UserLevelPopup::UserLevelListUpdate() {
    GameObject* list = UserLevelList.Get();
    UserData* user = userData.Get();
    if (!list || !user) return;
    // Clearing first keeps the list at one row when the update is called again.
    DestroyChildren(list);
    GameObject* row = Instantiate(UserLevelSlot, &list->transform());
    // The leading :: is needed because the member UserLevelSlot hides the class of that name here.
    // The index must be set before the slot's Start reads it; with userLevel 3 the slot shows
    // element 3 of the table, its fourth row.
    if (auto* slot = row ? row->GetComponent<::UserLevelSlot>() : nullptr)
        slot->userLevelIndex = user->userLevel;
}

namespace {

// The texts start empty because UserLevelSlotUpdate fills them in; the references stored on the
// slot are its only way to reach these widgets.
Template MakeUserLevelSlot() {
    return Template{
        "UserLevelSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {520, 300};
            auto* slot = root.AddComponent<UserLevelSlot>();
            Transform* t = &root.transform();
            slot->Label_UserLevel_Before =
                HubUi::Text(t, "Label_UserLevel_Before", "", Theme::kTextHeadline, {-150, -100}, {140, 80},
                            Palette::textMuted, FontWeight::ExtraBold);
            HubUi::Text(t, "Arrow", ">", Theme::kTextHeadline, {0, -100}, {80, 80}, Palette::gold,
                        FontWeight::ExtraBold);
            slot->Label_UserLevel_Next =
                HubUi::Text(t, "Label_UserLevel_Next", "", Theme::kTextHeadline, {150, -100}, {140, 80},
                            Palette::gold, FontWeight::ExtraBold);
            // The rewards side by side, centred; without a skill the gems stand alone.
            RectTransform* rewards = UiFactory::CreateRect(t, "Rewards", {500, 110}, {0, 10});
            // Both rewards and the gap take 200 + 30 + 110 = 340 of the 500 units of width.
            auto* layout = rewards->gameObject()->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 30;
            layout->childAlignment = Alignment::MiddleCenter;
            RectTransform* gem =
                UiFactory::CreateRect(&rewards->transform(), "Reward_Gem", {200, 100}, {-90, 10});
            HubUi::MakeIcon(&gem->transform(), "Image_Gem", HubUi::Icon::Gem, 56, {-55, 0});
            slot->Label_Gem =
                HubUi::Text(&gem->transform(), "Label_Gem", "", Theme::kTextTitle, {45, 0}, {120, 60},
                            Palette::gemText, FontWeight::ExtraBold, Alignment::MiddleLeft);
            slot->Reward_Gem = gem->gameObject();
            RectTransform* skill =
                UiFactory::CreateRect(&rewards->transform(), "Reward_Skill", {110, 110}, {110, 10});
            Image* icon =
                UiFactory::CreateImage(&skill->transform(), "Image_SkillIcon", {96, 96}, Color::White());
            slot->Image_SkillIcon = icon;
            // The slot's Awake adds its listener to this button, so the reference has to be set by
            // then.
            slot->Button_Skill = icon->gameObject()->AddComponent<Button>();
            slot->Reward_Skill = skill->gameObject();
            slot->Label_ContentsUnlock = HubUi::Text(t, "Label_ContentsUnlock", "", Theme::kTextBody,
                                                     {0, 110}, {500, 70}, Palette::text, FontWeight::Regular);
        }};
}

}  // namespace

Template UserLevelPopup::Template() {
    // The type is written with its namespace because inside this class plain Template names the
    // static method.
    return engine::Template{
        "UserLevelPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<UserLevelPopup>();
            popup->UserLevelSlot = MakeUserLevelSlot();
            PopupCard popupCard = PopupCard::On(root, {580, 560});
            Transform* c = popupCard.panel();
            popupCard.Title("popup_userlevel_title", Theme::kTextLarge, {0, -225}, {460, 60});
            popupCard.Close({232, -228});
            // Same size as the slot's root, 520 by 300, so the one row fills the list.
            RectTransform* list = UiFactory::CreateRect(c, "UserLevelList", {520, 300}, {0, 40});
            popup->UserLevelList = list->gameObject();
            popupCard.ScaleIn();
        }};
}
