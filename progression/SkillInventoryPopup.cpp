/*
 * Draws the hub's skill screen from the user's data and redraws it whenever a skill popup opened
 * from it reports a change. Template() builds the card and the empty holders, Awake finds the user
 * and the hub, and Start fills the use slots and the list through SkillInventoryView. A press on a
 * slot or a row leads to ShowSkillPopup, which hands the skill popup this screen's panel and a
 * callback that runs both refreshes again. The upgrade material counts are shared state: they are
 * worked out anew before each filling of the list.
 */
#include "progression/SkillInventoryPopup.h"

#include "common/PopupCard.h"
#include "common/SkillSlot.h"
#include "core/DesignData.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "hub/MainScene.h"
#include "progression/ProgressionUi.h"
#include "progression/SkillInventoryView.h"
#include "progression/SkillListSlot.h"
#include "progression/SkillPopup.h"

using namespace engine;

void SkillInventoryPopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    // The hub's slot template replaces the one Template() has set. Without a hub, or when the hub
    // has none, the screen keeps its own.
    if (MainScene* hub = mainScene.Get())
        if (hub->SkillSlot) SkillSlot = hub->SkillSlot;
}

void SkillInventoryPopup::Start() {
    SkillUseSlotRefresh();
    SkillInventoryRefresh();
}

void SkillInventoryPopup::OnDisable() {
    // Hiding the screen closes it for good, so the next opening starts from a new copy. The check
    // leaves the object alone while the engine unloads or when its destruction has already begun.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

void SkillInventoryPopup::SkillNotiChecker() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    // One zero per skill comes first, so the list keeps a count for each skill when the design
    // tables are missing: the rows are still drawn, just without red dots.
    upgradeMaterialCounts.assign(user ? user->skill_Level.size() : 0, 0);
    if (!user || !tables) return;
    upgradeMaterialCounts =
        SkillInventoryView::UpgradeMaterialCounts(user->artifact_Inventory, user->skill_Level, *tables);
}

void SkillInventoryPopup::SkillInventoryRefresh() {
    UserData* user = userData.Get();
    if (!user || !SkillInventoryList) return;
    // The counts must be fresh before the rows are made, because FillSkillList sets each red dot
    // from them once.
    SkillNotiChecker();
    // The press handlers hold a Ref and look the screen up at each press, so they do nothing once
    // it no longer gives an object.
    Ref<SkillInventoryPopup> self(this);
    int rows = SkillInventoryView::FillSkillList(SkillInventoryList.Get(), SkillListSlot, user->skill_Level,
                                                 upgradeMaterialCounts, [self](int skill) {
                                                     if (SkillInventoryPopup* p = self.Get())
                                                         p->ShowSkillPopup(skill);
                                                 });
    // With no unlocked skill the list is empty and the notice takes its place; the next refresh
    // that makes a row hides it again.
    if (GameObject* none = NoSkill.Get()) none->SetActive(rows == 0);
    // The first number counts the rows made, the second all skills, locked ones included: 5
    // unlocked out of 12 gives (5/12).
    SkillInventoryView::BindHeader(Label_HeaderSkill.Get(), rows, static_cast<int>(user->skill_Level.size()));
}

void SkillInventoryPopup::SkillUseSlotRefresh() {
    UserData* user = userData.Get();
    if (!user) return;
    Ref<SkillInventoryPopup> self(this);
    SkillInventoryView::FillUseSlots(SkillUseList.Get(), SkillSlot, user->skill_Use, [self](int skill) {
        if (SkillInventoryPopup* p = self.Get()) p->ShowSkillPopup(skill);
    });
}

void SkillInventoryPopup::ShowSkillPopup(int skill) {
    Ref<SkillInventoryPopup> self(this);
    // The panel goes along so that the popup can hide it while open and bring it back on closing.
    // The callback redraws both parts, since buying changes the unlock mark and the stars in the
    // list while equipping changes the use slots.
    SkillPopup::Open(skill, false, Panel.Get(), [self] {
        if (SkillInventoryPopup* p = self.Get()) {
            p->SkillInventoryRefresh();
            p->SkillUseSlotRefresh();
        }
    });
}

Template SkillInventoryPopup::Template() {
    return engine::Template{
        "SkillInventoryPopup", [](GameObject& root) {
            auto* popup = root.AddComponent<SkillInventoryPopup>();
            // The leading :: names the class; inside this class the plain name means the template
            // field. The same holds for SkillSlot on the next line.
            popup->SkillListSlot = ::SkillListSlot::Template();
            popup->SkillSlot = ::SkillSlot::Template(120);
            Image* card = PopupCard::Titled(root, "menu_skill", {660, 1040}).card;
            popup->Panel = card->gameObject();
            Transform* c = &card->transform();
            LocalizedText::Bind(HubUi::Text(c, "Caption_Use", "", Theme::kTextSmall, {0, -380}, {560, 40},
                                            Palette::textMuted, FontWeight::Bold),
                                "popup_skill_useslots");
            Image* useBack = UiFactory::CreateImage(c, "SkillUseBack", {600, 160}, Palette::backgroundDeep,
                                                    UiFactory::RoundedSprite({600, 160}));
            useBack->rectTransform()->SetAnchoredPosition({0, -275});
            useBack->raycastTarget = false;
            // Two empty places lie behind the use slots, at x = -80 and 80, so a place without a
            // skill still shows.
            for (int i = 0; i < 2; ++i) {
                Image* place = UiFactory::CreateImage(&useBack->transform(), "UsePlace", {128, 128},
                                                      Palette::panel, UiFactory::RoundedSprite({128, 128}));
                place->rectTransform()->SetAnchoredPosition({-80.f + 160.f * i, 0});
                place->raycastTarget = false;
            }
            RectTransform* use = UiFactory::CreateRect(&useBack->transform(), "SkillUseList", {300, 140});
            auto* useLayout = use->gameObject()->AddComponent<HorizontalLayoutGroup>();
            useLayout->spacing = 40;
            // Aligned left, so a single equipped skill starts at the first place instead of
            // standing in the middle between the two.
            useLayout->childAlignment = Alignment::MiddleLeft;
            popup->SkillUseList = use->gameObject();
            popup->Label_HeaderSkill =
                HubUi::Text(c, "Label_HeaderSkill", "", Theme::kTextBody, {0, -160}, {560, 50}, Palette::text,
                            FontWeight::ExtraBold, Alignment::MiddleLeft);
            RectTransform* list = UiFactory::CreateRect(c, "SkillInventoryList", {600, 640}, {0, 190});
            auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
            layout->spacing = 12;
            layout->childAlignment = Alignment::UpperCenter;
            popup->SkillInventoryList = list->gameObject();
            Label* none = LocalizedText::Bind(HubUi::Text(c, "NoSkill", "", Theme::kTextBody, {0, 150},
                                                          {560, 80}, Palette::textMuted, FontWeight::Bold),
                                              "popup_skill_noskill");
            // Hidden until SkillInventoryRefresh has counted the rows.
            none->gameObject()->SetActive(false);
            popup->NoSkill = none->gameObject();
        }};
}
