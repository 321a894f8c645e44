/*
 * Shows the levels of the ability at `awakeningIndex`. The template builds the card and stores its
 * parts in the component's refs; `Start` then fills the head, the level list and the maximum line
 * from the table row and the user's current level. The two update methods share the row lookup
 * below and leave their part as the template built it when the row or the user is absent. The
 * opener has to set the index before `Start` runs, because nothing here watches it for changes.
 */
#include "progression/AwakeningAbilityPopup.h"

#include "common/PopupCard.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "progression/AwakeningListSlot.h"
#include "progression/ProgressionUi.h"
#include "rules/AwakeningRule.h"

using namespace engine;

namespace {
// Gives nullptr when the tables are absent or the index is out of range, so callers must test the
// result. Otherwise the pointer leads into the table's own array and is not owned by the caller.
const AwakeningTableData* Row(int index) {
    const DesignTables* tables = DesignData::Tables();
    if (!tables || index < 0 || static_cast<size_t>(index) >= tables->awakeningTable.dataArray.size())
        return nullptr;
    return &tables->awakeningTable.dataArray[static_cast<size_t>(index)];
}

// Positions count from the middle of the 520 wide row: the level text covers -250 to -150 and the
// effect text -140 to 240, so both stay within -260 to 260. The lit frame starts hidden and is
// switched per level by `AwakeningLevelListUpdate`.
Template ListSlot() {
    return Template{
        "AwakeningListSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {520, 60};
            auto* slot = root.AddComponent<AwakeningListSlot>();
            Transform* t = &root.transform();
            UiFactory::CreateImage(t, "LevelFrame_Off", {520, 60}, Palette::backgroundDeep,
                                   UiFactory::RoundedSprite({520, 60}, 14))
                ->raycastTarget = false;
            Image* on = UiFactory::CreateImage(t, "LevelFrame_On", {520, 60}, Palette::gold.WithAlpha(0.3f),
                                               UiFactory::RoundedSprite({520, 60}, 14));
            on->raycastTarget = false;
            on->gameObject()->SetActive(false);
            slot->LevelFrame_On = on->gameObject();
            slot->Label_Level = HubUi::Text(t, "Label_Level", "", Theme::kTextSmall, {-200, 0}, {100, 50},
                                            Palette::gold, FontWeight::ExtraBold);
            slot->Label_Effect = HubUi::Text(t, "Label_Effect", "", Theme::kTextSmall, {50, 0}, {380, 50},
                                             Palette::text, FontWeight::Bold, Alignment::MiddleLeft);
        }};
}
}  // namespace

void AwakeningAbilityPopup::Awake() {
    userData = UserData::Instance();
    // A row template assigned before this point is kept; the built-in one is just the default.
    if (!AwakeningListSlot) AwakeningListSlot = ListSlot();
}

// Work that depends on the index belongs here and not in `Awake`: `AwakeningPopup` writes
// `awakeningIndex` after its open call has returned the object.
void AwakeningAbilityPopup::Start() {
    if (Image* icon = Image_Icon.Get()) {
        ResourceManager* resources = ResourceManager::Instance();
        icon->sprite = resources ? ResourceManager::At(resources->AwakeningIcon, awakeningIndex)
                                 : ResourceManager::Placeholder();
    }
    if (Label_Name)
        LocalizedText::Bind(Label_Name, "Awakening/awakening_name_" + std::to_string(awakeningIndex));
    AwakeningLevelListUpdate();
    AwakeningMaxEffectUpdate();
}

void AwakeningAbilityPopup::OnDisable() {
    // Hiding can be part of an unload or of a destruction already under way; in both cases a
    // further `Destroy` is not requested.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

// Rebuilds the list from nothing, so a repeated call does not add lines twice. With five levels in
// the table and a current level of 2, five lines appear and the first two are lit.
void AwakeningAbilityPopup::AwakeningLevelListUpdate() {
    const AwakeningTableData* row = Row(awakeningIndex);
    GameObject* list = AbilityList.Get();
    UserData* user = userData.Get();
    if (!row || !list || !user) return;
    DestroyChildren(list);
    int level = AwakeningRule::Level(*user, awakeningIndex);
    const std::string effect = "Awakening/awakening_description_" + std::to_string(awakeningIndex);
    // Levels count from 1 and the values from 0, so level 3 reads `value[2]`. Both limits matter:
    // a maximum of 10 with 8 values gives 8 lines rather than a read past the end.
    for (int k = 1; k <= row->maxcount && static_cast<size_t>(k) <= row->value.size(); ++k) {
        GameObject* obj = Instantiate(AwakeningListSlot, &list->transform());
        // The leading `::` picks the component type, since inside this class the bare name is the
        // template member.
        auto* slot = obj ? obj->GetComponent<::AwakeningListSlot>() : nullptr;
        if (!slot) continue;
        if (slot->Label_Level)
            LocalizedText::Bind(slot->Label_Level, "label_level", LocalizedText::Formatted(k));
        LocalizedText::Bind(slot->Label_Effect, effect,
                            LocalizedText::Formatted(row->value[static_cast<size_t>(k - 1)]));
        if (slot->LevelFrame_On) slot->LevelFrame_On->SetActive(k <= level);
    }
}

// The bonus text depends on the table row alone and is shown at any level; the user's level
// decides just whether the frame is lit.
void AwakeningAbilityPopup::AwakeningMaxEffectUpdate() {
    const AwakeningTableData* row = Row(awakeningIndex);
    UserData* user = userData.Get();
    if (!row || !user) return;
    if (Label_MaxEffect)
        LocalizedText::Bind(Label_MaxEffect, "popup_awakeningability_maxeffectvalue",
                            LocalizedText::Formatted(AwakeningRule::MaxBonusShown(*row)));
    if (MaxLevelFrame_On)
        MaxLevelFrame_On->SetActive(
            AwakeningRule::IsMaxed(*row, AwakeningRule::Level(*user, awakeningIndex)));
}

Template AwakeningAbilityPopup::Template() {
    // Written with its namespace because in this scope the bare name `Template` means this
    // function.
    return engine::Template{
        "AwakeningAbilityPopup", [](GameObject& root) {
            auto* popup = root.AddComponent<AwakeningAbilityPopup>();
            Image* card = PopupCard::Titled(root, "popup_awakeningability_title", {600, 820}).card;
            Transform* c = &card->transform();
            Image* icon = UiFactory::CreateImage(c, "Image_Icon", {96, 96}, Color::White());
            icon->rectTransform()->SetAnchoredPosition({-200, -280});
            icon->raycastTarget = false;
            popup->Image_Icon = icon;
            popup->Label_Name = HubUi::Text(c, "Label_Name", "", Theme::kTextLarge, {50, -280}, {360, 60},
                                            Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            // One row per level up to the ability's maximum; more than the box holds scroll.
            ScrollView* list = UiFactory::CreateScrollView(c, "AbilityScroll", {520, 420}, true, 8);
            list->GetComponent<RectTransform>()->SetAnchoredPosition({0, -10});
            list->content->gameObject()->name = "AbilityList";
            // Lines are placed directly under the scroll content, and `AwakeningLevelListUpdate`
            // destroys all its children first, so nothing permanent may be put there.
            popup->AbilityList = list->content->gameObject();
            Image* maxOff = UiFactory::CreateImage(c, "MaxLevelFrame", {520, 90}, Palette::backgroundDeep,
                                                   UiFactory::RoundedSprite({520, 90}));
            maxOff->rectTransform()->SetAnchoredPosition({0, 300});
            maxOff->raycastTarget = false;
            Image* maxOn =
                UiFactory::CreateImage(&maxOff->transform(), "MaxLevelFrame_On", {520, 90},
                                       Palette::gold.WithAlpha(0.35f), UiFactory::RoundedSprite({520, 90}));
            maxOn->raycastTarget = false;
            maxOn->gameObject()->SetActive(false);
            popup->MaxLevelFrame_On = maxOn->gameObject();
            // A child of the plain frame, not of the lit one, so the text stays visible while the
            // lit frame is off.
            popup->Label_MaxEffect =
                HubUi::Text(&maxOff->transform(), "Label_MaxEffect", "", Theme::kTextBody, {0, 0}, {500, 70},
                            Palette::gold, FontWeight::ExtraBold);
        }};
}
