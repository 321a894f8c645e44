/*
 * Draws the awakening screen and carries out an awakening. `Start` fills the header and the
 * ability rows; `DoAwakening` lets the rule change the user data, passes the changed part on for
 * saving, and then runs the same two update methods again before playing the effects. The reset
 * popup gets a reference to this screen and calls those methods after its own change. The child
 * popups open under the hub's canvas from templates held here, so without a hub or canvas the
 * buttons for them do nothing.
 */
#include "progression/AwakeningPopup.h"

#include "common/PopupCard.h"
#include "core/BigIntConverter.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "progression/AwakeningAbilityPopup.h"
#include "progression/AwakeningInfoPopup.h"
#include "progression/AwakeningResetPopup.h"
#include "progression/AwakeningSlot.h"
#include "progression/ProgressionUi.h"
#include "rules/AwakeningRule.h"

using namespace engine;

void AwakeningPopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
}

void AwakeningPopup::Start() {
    AwakeningInfoUpdate();
    AwakeningSlotInstantiate();
}

void AwakeningPopup::OnDisable() {
    // Covers the unload and the destruction already under way, when neither the opener's panel nor
    // the top bar should be touched.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    // Back on the character screen: its panel and the compact top bar, which this popup would sit under.
    if (GameObject* panel = returnPanel.Get()) {
        panel->SetActive(true);
        MainScene* hub = mainScene.Get();
        // The compact top bar returns only if the character screen itself is still active; with
        // another opener's panel it stays as it is. Without a `returnPanel` this whole step is
        // skipped.
        if (hub && hub->SimpleTop && hub->CharacterPopup && hub->CharacterPopup->activeSelf())
            hub->SimpleTop->SetActive(true);
    }
    Destroy(gameObject());
}

// Reads the user data afresh, so it has to be called again after each change of levels;
// `DoAwakening` and the reset popup both do so.
void AwakeningPopup::AwakeningInfoUpdate() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) return;
    totalAwakeningCount = AwakeningRule::LevelSum(*user);
    std::optional<int> price = AwakeningRule::Price(*user, *tables);
    // An absent price is kept as -1 and shown as "-". The test is on the optional and not on its
    // value, so a price of 0 would still be shown as a number.
    awakeningPrice = price ? *price : -1;
    if (Label_GoldPrice) Label_GoldPrice->SetText(price ? BigIntConverter::BigIntToString(*price) : "-");
    if (Label_RemainCount)
        LocalizedText::Bind(Label_RemainCount, "popup_awakening_remaincount",
                            LocalizedText::Formatted(AwakeningRule::Points(*user)));
}

// Throws away all rows and builds them again instead of updating them in place. References to rows
// taken before this call must not be used afterwards.
void AwakeningPopup::AwakeningSlotInstantiate() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    GameObject* list = AwakeningList.Get();
    if (!user || !tables || !list) return;
    DestroyChildren(list);
    // Cleared together with the children, or the vector would keep entries for destroyed rows
    // ahead of the new ones and lookups by ability would hit the wrong place.
    awakeningSlots.clear();
    ResourceManager* resources = ResourceManager::Instance();
    Ref<AwakeningPopup> self(this);
    const auto& rows = tables->awakeningTable.dataArray;
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject* obj = Instantiate(AwakeningSlotTemplate, &list->transform());
        auto* slot = obj ? obj->GetComponent<AwakeningSlot>() : nullptr;
        if (!slot) continue;
        // `AwakeningLevelUpRoutine` finds a row by using the ability index as the position in this
        // vector, so entries are added in table order.
        awakeningSlots.emplace_back(slot);
        int index = static_cast<int>(i);
        slot->awakeningIndex = index;
        if (Image* icon = slot->Image_Icon.Get())
            icon->sprite = resources ? ResourceManager::At(resources->AwakeningIcon, index)
                                     : ResourceManager::Placeholder();
        if (slot->Label_Name)
            LocalizedText::Bind(slot->Label_Name, "Awakening/awakening_name_" + std::to_string(i));
        int level = AwakeningRule::Level(*user, index);
        const auto& values = rows[i].value;
        // Level n uses `values[n - 1]`: level 3 reads `values[2]`. Level 0 has no value and is
        // shown as not owned, with a zero effect and the `NoGet` cover; a level beyond the values,
        // such as 6 with 5 entries, takes the same branch and so never reads past the end.
        if (level < 1 || static_cast<size_t>(level) > values.size()) {
            if (slot->Label_Value) slot->Label_Value->SetText(Format("+{0:p}", 0));
            if (slot->Label_Level) LocalizedText::Bind(slot->Label_Level, "word_noown");
            if (slot->NoGet) slot->NoGet->SetActive(true);
        } else {
            if (slot->Label_Value)
                slot->Label_Value->SetText(Format("+{0:p}", values[static_cast<size_t>(level - 1)]));
            if (slot->Label_Level)
                LocalizedText::Bind(slot->Label_Level, "label_level", LocalizedText::Formatted(level));
            if (slot->NoGet) slot->NoGet->SetActive(false);
        }
        // The listener belongs to a freshly built row, so rebuilding does not stack listeners. It
        // holds the index by value and the popup through a `Ref` that is tested before use.
        if (Button* b = slot->Button_Slot.Get())
            b->onClick.AddListener([self, index] {
                if (AwakeningPopup* p = self.Get()) p->ShowAwakeningAbilityPopup(index);
            });
    }
}

// Points, price and the random choice are all left to the rule; this method handles the outcome. A
// refusal shows its message and ends here, with no save, redraw or effect.
void AwakeningPopup::DoAwakening() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) return;
    AwakeningRule::Awakened r = AwakeningRule::Awaken(*user, *tables, Random::Global());
    if (!r.ok()) {
        ProgressionUi::Splash(AwakeningRule::RefusalTerm(r.refusal));
        return;
    }
    // Passes on just the part of the user data that the rule reports as changed.
    user->UpdateServerData(r.changed);
    AwakeningInfoUpdate();
    // Must come before the routine starts, because the routine shakes a row taken from
    // `awakeningSlots` and has to find the new one.
    AwakeningSlotInstantiate();
    HubHooks::Rechecks();
    StartRoutine(AwakeningLevelUpRoutine(r.ability));
}

// Plays the sound, shakes the raised ability's row, spawns the hub's effect and refreshes the
// player stats. Each part is optional: an absent sound manager, row or hub skips its own part and
// the rest still runs.
Routine AwakeningPopup::AwakeningLevelUpRoutine(int ability) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("LevelUp");
    // The range check covers an ability without a row, and `Get` covers a row that has gone since.
    if (ability >= 0 && static_cast<size_t>(ability) < awakeningSlots.size())
        if (AwakeningSlot* slot = awakeningSlots[static_cast<size_t>(ability)].Get())
            Tweens::ShakeRotation(slot->transform(), 0.5f, 90, 10, 90, true);
    if (MainScene* hub = mainScene.Get()) {
        if (hub->UILevelUpEffect && hub->UIEffect)
            Instantiate(hub->UILevelUpEffect, &hub->UIEffect->transform());
        if (Temp_PlayerStats* stats = hub->temp_PlayerStats.Get()) stats->PlayerStatsUpdate();
    }
    // The `co_await` is what makes this function a coroutine, as its `Routine` return type needs;
    // all the visible work is done before it.
    co_await WaitSeconds(0);
}

// The index is handed over right after opening, in time for the popup's `Start`, which reads it to
// choose icon, name and levels.
void AwakeningPopup::ShowAwakeningAbilityPopup(int ability) {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas) return;
    GameObject* obj = ProgressionUi::Open(AwakeningAbilityPopup, hub->Canvas.Get(), false);
    // With `::` the name means the component type; without it, the template member of this class.
    if (auto* popup = obj ? obj->GetComponent<::AwakeningAbilityPopup>() : nullptr)
        popup->awakeningIndex = ability;
}

void AwakeningPopup::ShowAwakeningInfoPopup() {
    MainScene* hub = mainScene.Get();
    if (hub && hub->Canvas) ProgressionUi::Open(AwakeningInfoPopup, hub->Canvas.Get(), false);
}

void AwakeningPopup::ShowAwakeningResetPopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas) return;
    GameObject* obj = ProgressionUi::Open(AwakeningResetPopup, hub->Canvas.Get(), false);
    // The link back lets a successful reset redraw the price, points and rows of this screen.
    if (auto* popup = obj ? obj->GetComponent<::AwakeningResetPopup>() : nullptr) popup->ParentPopup = this;
}

// Columns are measured from the middle of the 600 wide row and meet without overlapping: name -220
// to 40, value 40 to 180, level 180 to 290. Widening one means moving its neighbours.
Template AwakeningPopup::SlotTemplate() {
    return engine::Template{
        "AwakeningSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {600, 88};
            auto* slot = root.AddComponent<AwakeningSlot>();
            Transform* t = &root.transform();
            UiFactory::CreateImage(t, "Image_Background", {600, 88}, Palette::panelLight,
                                   UiFactory::RoundedSprite({600, 88}, 16));
            // The button sits on the root so that the whole row opens the ability popup; the icon
            // and the `NoGet` cover have `raycastTarget` off so as not to catch the press.
            slot->Button_Slot = root.AddComponent<Button>();
            Image* icon = UiFactory::CreateImage(t, "Image_Icon", {56, 56}, Color::White());
            icon->rectTransform()->SetAnchoredPosition({-260, 0});
            icon->raycastTarget = false;
            slot->Image_Icon = icon;
            slot->Label_Name = HubUi::Text(t, "Label_Name", "", Theme::kTextSmall, {-90, 0}, {260, 50},
                                           Palette::text, FontWeight::Bold, Alignment::MiddleLeft);
            slot->Label_Value = HubUi::Text(t, "Label_Value", "", Theme::kTextSmall, {110, 0}, {140, 50},
                                            Palette::gold, FontWeight::ExtraBold);
            slot->Label_Level = HubUi::Text(t, "Label_Level", "", Theme::kTextSmall, {235, 0}, {110, 50},
                                            Palette::textMuted, FontWeight::Bold);
            Image* noGet =
                UiFactory::CreateImage(t, "NoGet", {600, 88}, Palette::backgroundDeep.WithAlpha(0.45f),
                                       UiFactory::RoundedSprite({600, 88}, 16));
            noGet->raycastTarget = false;
            // Hidden by default; `AwakeningSlotInstantiate` sets it for each row by the level.
            noGet->gameObject()->SetActive(false);
            slot->NoGet = noGet->gameObject();
        }};
}

Template AwakeningPopup::Template() {
    return engine::Template{
        "AwakeningPopup", [](GameObject& root) {
            auto* popup = root.AddComponent<AwakeningPopup>();
            popup->AwakeningSlotTemplate = SlotTemplate();
            // These three members share their names with the popup classes, hence the `::` before
            // each class.
            popup->AwakeningResetPopup = ::AwakeningResetPopup::Template();
            popup->AwakeningInfoPopup = ::AwakeningInfoPopup::Template();
            popup->AwakeningAbilityPopup = ::AwakeningAbilityPopup::Template();
            Image* card = PopupCard::Titled(root, "menu_awakening", {660, 1180}).card;
            Transform* c = &card->transform();
            Ref<AwakeningPopup> self(popup);
            // Turns a method without arguments into a click listener. The listener keeps a `Ref`
            // and tests it, so a click that arrives after the popup is gone does nothing.
            auto call = [self](void (AwakeningPopup::*fn)()) {
                return [self, fn] {
                    if (AwakeningPopup* p = self.Get()) (p->*fn)();
                };
            };
            Button* info = UiFactory::CreateTextButton(c, "Button_Info", "?", {88, 88}, Palette::panelLight);
            info->GetComponent<RectTransform>()->SetAnchoredPosition({-272, -540});
            info->onClick.AddListener(call(&AwakeningPopup::ShowAwakeningInfoPopup));
            popup->Label_RemainCount = HubUi::Text(c, "Label_RemainCount", "", Theme::kTextBody, {0, -465},
                                                   {560, 50}, Palette::text, FontWeight::ExtraBold);
            // One row per ability of the table; more than the box holds scroll.
            ScrollView* list = UiFactory::CreateScrollView(c, "AwakeningScroll", {600, 830}, true, 4);
            // The vertical places depend on each other: 830 high around -20 spans -435 to 395,
            // below the points label that ends at -440 and above the buttons that begin at 455.
            list->GetComponent<RectTransform>()->SetAnchoredPosition({0, -20});
            list->content->gameObject()->name = "AwakeningList";
            // The rows' parent is emptied on every rebuild, so it must hold nothing but rows.
            popup->AwakeningList = list->content->gameObject();
            Button* reset = ProgressionUi::TextButton(c, "Button_Reset", "button_awakeningreset", {220, 110},
                                                      {-175, 510}, Palette::panelLight);
            reset->onClick.AddListener(call(&AwakeningPopup::ShowAwakeningResetPopup));
            Button* awaken = ProgressionUi::TextButton(c, "Button_Awakening", "button_awakening", {340, 110},
                                                       {110, 510}, Palette::gold, true);
            awaken->onClick.AddListener(call(&AwakeningPopup::DoAwakening));
            // Shifts the caption to make room for the price pill in the same button. Done before
            // the price label is created, so the search cannot pick that one.
            if (Label* l = awaken->gameObject()->GetComponentInChildren<Label>(true))
                l->rectTransform()->SetAnchoredPosition({0, -20});
            Transform* pill = ProgressionUi::PricePill(&awaken->transform(), HubUi::Icon::Gold, 200);
            popup->Label_GoldPrice = HubUi::Text(pill, "Label_GoldPrice", "", Theme::kTextBody, {18, 0},
                                                 {150, 40}, Palette::gold, FontWeight::ExtraBold);
            popup->Button_Awakening = awaken->gameObject();
        }};
}
