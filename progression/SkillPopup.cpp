/*
 * Shows one skill and lets the user buy, equip, take off or upgrade it, or only read about it.
 * Open makes the popup, stores the skill, the mode, the opener's panel and its callback, and hides
 * that panel; SkillPopupDataUpdate then draws from these fields and picks the buttons by level.
 * Each successful change goes through SkillRule, is sent with UpdateServerData, and is reported to
 * the opener before the popup closes. Whichever way it closes, the opener's panel must be shown
 * again or handed on to the upgrade popup.
 */
#include "progression/SkillPopup.h"

#include "common/PopupCard.h"
#include "common/SkillSlot.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/ProgressionUi.h"
#include "progression/SkillUpgradePopup.h"
#include "rules/SkillRule.h"
#include "rules/SkillUpgradeRule.h"

using namespace engine;

void SkillPopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    // Without design data the table stays null, and SkillPopupDataUpdate draws nothing.
    if (DesignData* data = DesignData::Instance()) skillTable = data->skillTable;
    if (MainScene* hub = mainScene.Get()) {
        StarYellowPrefab_Simple = hub->StarYellowPrefab_Simple;
        StarWhitePrefab = hub->StarWhitePrefab;
    }
}

void SkillPopup::OnDisable() {
    // An object already being destroyed is left alone here, so code that destroys the popup
    // directly must show the opener's panel itself, as PurchaseSkill does.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    // The usual way back: hiding the popup shows the panel that Open has hidden, then the popup is
    // destroyed.
    if (GameObject* panel = returnPanel.Get()) panel->SetActive(true);
    Destroy(gameObject());
}

void SkillPopup::SkillPopupDataUpdate() {
    UserData* user = userData.Get();
    // Nothing is drawn without a user or a table, or for an index outside the table; the popup
    // keeps its template look.
    if (!user || !skillTable || skillIndex < 0 ||
        static_cast<size_t>(skillIndex) >= skillTable->dataArray.size())
        return;
    const SkillTableData& row = skillTable->dataArray[static_cast<size_t>(skillIndex)];
    const int level = SkillRule::Level(*user, skillIndex);
    const DesignTables* tables = DesignData::Tables();
    // Without tables the limit is 0, so a bought skill falls into the last branch below and gets
    // no upgrade button.
    const int maxLevel = tables ? SkillRule::MaxLevel(*tables) : 0;
    // Values are indexed from 0 and levels from 1, so level n reads entry n - 1. An entry outside
    // the list gives 0 instead of reading past the end.
    auto value = [&row](int i) -> float {
        return i >= 0 && static_cast<size_t>(i) < row.value0.size() ? row.value0[static_cast<size_t>(i)]
                                                                    : 0.f;
    };
    if (Label_Name) LocalizedText::Bind(Label_Name, "Skill/" + row.name);
    if (Label_GemPrice) Label_GemPrice->SetText(std::to_string(row.gemprice));

    if (GameObject* holder = IconSlot.Get()) {
        // Cleared first, so drawing again does not stack a second icon on the first.
        DestroyChildren(holder);
        MainScene* hub = mainScene.Get();
        // The hub's shared slot template is preferred; a slot built here stands in when the hub
        // has none.
        engine::Template slotLook = hub && hub->SkillSlot ? hub->SkillSlot : SkillSlot::Template(120);
        if (GameObject* slot = Instantiate(slotLook, &holder->transform()))
            if (auto* s = slot->GetComponent<SkillSlot>()) {
                s->skillIndex = skillIndex;
                // The popup's own picture of the skill: shown, not pressed.
                if (Button* b = s->Button_Slot.Get()) b->interactable = false;
            }
    }
    // Locked (-1) and not bought (0) both show six white stars and no yellow one.
    ProgressionUi::StarRow(SkillGrade.Get(), level < 1 ? 0 : level, 6, StarYellowPrefab_Simple,
                           StarWhitePrefab);

    // All five buttons go off first, so the branches below only have to turn on what fits, and a
    // second drawing leaves no button over from the earlier state.
    for (auto* b : {Button_Confirm.Get(), Button_Using.Get(), Button_UnWear.Get(), Button_SkillLevelUp.Get(),
                    Button_Purchase.Get()})
        if (b) b->gameObject()->SetActive(false);
    auto show = [](const Ref<Button>& b) {
        if (b) b->gameObject()->SetActive(true);
    };
    // The description is the skill's text with its values (and the next level's text below it), redone
    // in the new language on a switch.
    const std::string upgrade = "Skill/" + row.upgradedescription;
    const bool equipped = SkillRule::IsEquipped(*user, skillIndex);
    LocalizedText::Compose text;
    if (level <= 0) {
        // Not bought yet: the text shows the value of level 1, with a dash as the second argument
        // where an upgradable skill has its next value.
        text = LocalizedText::Formatted(value(0), std::string("-"));
        // Level 0 can be bought. A locked skill, below 0, only gets the button that closes the
        // popup.
        if (!isShowOnBook) show(level == 0 ? Button_Purchase : Button_Confirm);
    } else if (level < maxLevel) {
        // At level 2 these are entries 1 and 2, the values of levels 2 and 3. The branch condition
        // keeps the level below the limit, so there is a next level to show.
        const float now = value(level - 1), next = value(level);
        // Everything is captured by value, because the text is built again on a language switch,
        // long after this method has returned. Both joined texts share one argument list: {0} is
        // the current value and {1} the next.
        text = [upgrade, now, next](const std::string& description) {
            return Format(description + "\n\n" + ProgressionUi::T(upgrade), now, next);
        };
        show(equipped ? Button_UnWear : Button_Using);
        show(Button_SkillLevelUp);
    } else {
        // At the highest level there is no next value and no upgrade button, only equipping or
        // taking off.
        text = LocalizedText::Formatted(value(level - 1));
        show(equipped ? Button_UnWear : Button_Using);
    }
    // Information mode comes last and overrides the text and buttons chosen above. A skill at
    // level 3 shows entry 2; one not bought shows entry 0, the value it would start with.
    if (isShowOnBook) {
        text = LocalizedText::Formatted(level >= 1 ? value(level - 1) : value(0));
        ShowConfirmOnly();
    }
    LocalizedText::Bind(Label_Description, "Skill/" + row.description, text);
}

void SkillPopup::ShowConfirmOnly() {
    if (Button_Confirm) Button_Confirm->gameObject()->SetActive(true);
    // Turns off what the level branches may already have shown, so this has to run after them.
    for (auto* b :
         {Button_Using.Get(), Button_UnWear.Get(), Button_SkillLevelUp.Get(), Button_Purchase.Get()})
        if (b) b->gameObject()->SetActive(false);
}

void SkillPopup::Changed() {
    // The hub rechecks its state first, after the user data has changed; the routine then informs
    // the opener and closes the popup.
    HubHooks::Rechecks();
    StartRoutine(SkillChangeRefreshRoutine());
}

void SkillPopup::SetSkillUse() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) return;
    // The rule both decides and changes the user data; this method only passes on the outcome. A
    // refusal that has a term is shown as a splash and the popup stays open, while one without a
    // term ends silently.
    SkillRule::Result r = SkillRule::Equip(*user, *tables, skillIndex);
    if (!r.ok()) {
        if (std::string term = SkillRule::RefusalTerm(r.refusal); !term.empty()) ProgressionUi::Splash(term);
        return;
    }
    // Sends what the rule reports as changed, and does so before the opener redraws.
    user->UpdateServerData(r.changed);
    Changed();
}

// Takes the skill out of use. A refusal here ends without a message, unlike in SetSkillUse.
void SkillPopup::SetSkillInventory() {
    UserData* user = userData.Get();
    if (!user) return;
    SkillRule::Result r = SkillRule::Unequip(*user, skillIndex);
    if (!r.ok()) return;
    user->UpdateServerData(r.changed);
    Changed();
}

Routine SkillPopup::SkillChangeRefreshRoutine() {
    // The opener redraws while its panel is still hidden, so the panel comes back with the new
    // state. Hiding must follow, since OnDisable then destroys this popup, which holds the
    // callback.
    if (onSkillsChanged) onSkillsChanged();
    gameObject()->SetActive(false);
    // This co_await makes the function a coroutine, as its Routine return type requires; no work
    // comes after it.
    co_await WaitSeconds(0);
}

void SkillPopup::PurchaseSkill() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    // The flag stops a second press from buying again while the popup is still waiting to be
    // destroyed.
    if (!user || !tables || purchased_) return;
    SkillRule::Result r = SkillRule::Purchase(*user, *tables, skillIndex);
    if (!r.ok()) {
        if (std::string term = SkillRule::RefusalTerm(r.refusal); !term.empty()) ProgressionUi::Splash(term);
        return;
    }
    // Set only after a success, so a refused purchase can be tried again in the same popup.
    purchased_ = true;
    user->UpdateServerData(r.changed);
    ProgressionUi::Splash("warning_purchasecomplete");
    // The opener redraws before the hub rechecks, and both come after the rule has changed the
    // user data they read.
    if (onSkillsChanged) onSkillsChanged();
    HubHooks::Rechecks();
    AnalyticsManager::ReportGemSpent(r.gemSpent);
    // Destroyed directly; the opener's panel comes back.
    if (GameObject* panel = returnPanel.Get()) panel->SetActive(true);
    // The panel has to be shown before this call, because OnDisable returns early for an object
    // that is being destroyed.
    Destroy(gameObject());
}

void SkillPopup::ShowSkillUpgradePopup() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    // When the rule does not allow an upgrade the press does nothing and this popup stays open.
    if (!user || !tables || !SkillUpgradeRule::CanUpgrade(*user, *tables, skillIndex)) return;
    // The opener's panel and callback go along, so the upgrade popup can report changes and lead
    // back to the same screen as this one.
    SkillUpgradePopup::Open(skillIndex, returnPanel.Get(), onSkillsChanged);
    // The upgrade popup now owns the way back to the opener's panel.
    returnPanel = {};
    // Hiding runs OnDisable, which destroys this popup. With returnPanel still set it would also
    // show the opener's panel while the upgrade popup is open.
    gameObject()->SetActive(false);
}

SkillPopup* SkillPopup::Open(int skill, bool showOnBook, GameObject* returnPanel,
                             std::function<void()> onSkillsChanged) {
    MainScene* hub = MainScene::Instance();
    // Without a hub or its canvas there is no place for the popup. The caller gets null and its
    // panel stays visible, since it is hidden only at the very end.
    if (!hub || !hub->Canvas) return nullptr;
    engine::Template look = hub->SkillPopup ? hub->SkillPopup : Template();
    // Information only (the books, the user-level rows) opens without a sound.
    GameObject* obj = ProgressionUi::Open(look, hub->Canvas.Get(), false, !showOnBook);
    auto* popup = obj ? obj->GetComponent<SkillPopup>() : nullptr;
    if (!popup) return nullptr;
    // Drawing depends on these fields, so they are set straight after the copy is made and before
    // SkillPopupDataUpdate reads them.
    popup->skillIndex = skill;
    popup->isShowOnBook = showOnBook;
    popup->returnPanel = returnPanel;
    popup->onSkillsChanged = std::move(onSkillsChanged);
    // Hidden only once the popup exists and holds the way back; a failed opening can therefore
    // never leave the user without a screen.
    if (returnPanel) returnPanel->SetActive(false);
    return popup;
}

Template SkillPopup::Template() {
    return engine::Template{
        "SkillPopup", [](GameObject& root) {
            auto* popup = root.AddComponent<SkillPopup>();
            Image* card = PopupCard::Titled(root, "popup_skill_title", {600, 760}).card;
            Transform* c = &card->transform();
            RectTransform* icon = UiFactory::CreateRect(c, "IconSlot", {130, 130}, {-190, -200});
            popup->IconSlot = icon->gameObject();
            popup->Label_Name = HubUi::Text(c, "Label_Name", "", Theme::kTextLarge, {60, -230}, {340, 56},
                                            Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            RectTransform* grade = UiFactory::CreateRect(c, "SkillGrade", {340, 40}, {60, -175});
            auto* layout = grade->gameObject()->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 4;
            layout->childAlignment = Alignment::MiddleLeft;
            popup->SkillGrade = grade->gameObject();
            Image* box = UiFactory::CreateImage(c, "DescriptionBox", {520, 270}, Palette::backgroundDeep,
                                                UiFactory::RoundedSprite({520, 270}));
            box->rectTransform()->SetAnchoredPosition({0, 20});
            box->raycastTarget = false;
            popup->Label_Description =
                HubUi::Text(&box->transform(), "Label_Description", "", Theme::kTextSmall, {0, 0}, {480, 250},
                            Palette::text, FontWeight::Regular);
            Ref<SkillPopup> self(popup);
            // Turns a method into a press handler that looks the popup up at each press and does
            // nothing when it is gone.
            auto call = [self](void (SkillPopup::*fn)()) {
                return [self, fn] {
                    if (SkillPopup* p = self.Get()) (p->*fn)();
                };
            };
            // The price sits on the purchase button: it shows only while the skill is for sale.
            Button* purchase = ProgressionUi::TextButton(c, "Button_Purchase", "button_skillpurchase",
                                                         {320, 110}, {0, 270}, Palette::gem);
            purchase->onClick.AddListener(call(&SkillPopup::PurchaseSkill));
            // This runs before the price label is made, so the search cannot find that one and
            // moves the button's caption instead.
            if (Label* l = purchase->gameObject()->GetComponentInChildren<Label>(true))
                l->rectTransform()->SetAnchoredPosition({0, -20});
            Transform* pill = ProgressionUi::PricePill(&purchase->transform(), HubUi::Icon::Gem, 160);
            popup->Label_GemPrice = HubUi::Text(pill, "Label_GemPrice", "", Theme::kTextBody, {14, 0},
                                                {110, 40}, Palette::text, FontWeight::ExtraBold);
            popup->Button_Purchase = purchase;
            Button* use = ProgressionUi::TextButton(c, "Button_Using", "button_skillequip", {240, 100},
                                                    {-135, 270}, Palette::confirm);
            use->onClick.AddListener(call(&SkillPopup::SetSkillUse));
            popup->Button_Using = use;
            // Shares its place with Button_Using. SkillPopupDataUpdate shows one of the two,
            // depending on whether the skill is equipped.
            Button* unwear = ProgressionUi::TextButton(c, "Button_UnWear", "button_skillunequip", {240, 100},
                                                       {-135, 270}, Palette::panelLight);
            unwear->onClick.AddListener(call(&SkillPopup::SetSkillInventory));
            popup->Button_UnWear = unwear;
            // Both buttons of this row are 240 wide around x = -135 and 135, which leaves a gap of
            // 30 between them.
            Button* up = ProgressionUi::TextButton(c, "Button_SkillLevelUp", "button_skillupgrade",
                                                   {240, 100}, {135, 270}, Palette::gold, true);
            up->onClick.AddListener(call(&SkillPopup::ShowSkillUpgradePopup));
            popup->Button_SkillLevelUp = up;
            // Centred like the purchase button, which is safe to overlap because drawing shows
            // only one of them at a time.
            Button* confirm = ProgressionUi::TextButton(c, "Button_Confirm", "button_skillconfirm",
                                                        {300, 100}, {0, 270}, Palette::confirm);
            confirm->onClick.AddListener(ProgressionUi::Hider(root));
            popup->Button_Confirm = confirm;
        }};
}
