#include "progression/SkillInventoryPopup.h"

#include "common/SkillSlot.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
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
#include "engine/util/Format.h"
#include "hub/MainScene.h"
#include "progression/ProgressionUi.h"
#include "progression/SkillListSlot.h"
#include "progression/SkillPopup.h"
#include "rules/SkillRule.h"
#include "rules/SkillUpgradeRule.h"

using namespace engine;

void SkillInventoryPopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    if (MainScene* hub = mainScene.Get())
        if (hub->SkillSlot) SkillSlot = hub->SkillSlot;
}

void SkillInventoryPopup::Start() {
    SkillUseSlotRefresh();
    SkillInventoryRefresh();
}

void SkillInventoryPopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

void SkillInventoryPopup::SkillNotiChecker() {
    UserData* user = userData.Get();
    DesignData* design = DesignData::Instance();
    upgradeMaterialCounts.assign(user ? user->skill_Level.size() : 0, 0);
    if (!user || !design || !design->tables()) return;
    const DesignTables& tables = *design->tables();
    for (size_t s = 0; s < user->skill_Level.size(); ++s) {
        int level = user->skill_Level[s];
        if (level <= 0) continue;
        for (int part = 0; part < SkillUpgradeRule::kParts; ++part)
            for (int a : user->artifact_Inventory)
                if (SkillUpgradeRule::PartOf(tables, a) == part &&
                    SkillUpgradeRule::GradeOf(tables, a) == level + 1) {
                    upgradeMaterialCounts[s] += 1;
                    break;
                }
    }
}

void SkillInventoryPopup::SkillInventoryRefresh() {
    UserData* user = userData.Get();
    GameObject* list = SkillInventoryList.Get();
    if (!user || !list) return;
    SkillNotiChecker();
    for (Transform* child : list->transform().children()) Destroy(child->gameObject());
    int rows = 0;
    Ref<SkillInventoryPopup> self(this);
    for (size_t s = 0; s < user->skill_Level.size(); ++s) {
        int level = user->skill_Level[s];
        if (level < 0) continue;
        GameObject* obj = Instantiate(SkillListSlot, &list->transform());
        auto* row = obj ? obj->GetComponent<::SkillListSlot>() : nullptr;
        if (!row) continue;
        int skill = static_cast<int>(s);
        row->skillIndex = skill;
        if (Button* b = row->SlotButton.Get())
            b->onClick.AddListener([self, skill] {
                if (SkillInventoryPopup* p = self.Get()) p->ShowSkillPopup(skill);
            });
        if (GameObject* noti = row->Noti.Get()) noti->SetActive(upgradeMaterialCounts[s] > 3);
        if (GameObject* unlock = row->Unlock.Get()) unlock->SetActive(level == 0);
        ++rows;
    }
    if (GameObject* none = NoSkill.Get()) none->SetActive(rows == 0);
    int all = static_cast<int>(user->skill_Level.size());
    LocalizedText::Bind(
        Label_HeaderSkill, "popup_character_skillinventory",
        [rows, all](const std::string& text) { return Format(text + " ({0}/{1})", rows, all); });
}

void SkillInventoryPopup::SkillUseSlotRefresh() {
    UserData* user = userData.Get();
    GameObject* holder = SkillUseList.Get();
    if (!user || !holder) return;
    for (Transform* child : holder->transform().children()) Destroy(child->gameObject());
    Ref<SkillInventoryPopup> self(this);
    for (int skill : user->skill_Use) {
        GameObject* obj = Instantiate(SkillSlot, &holder->transform());
        auto* slot = obj ? obj->GetComponent<::SkillSlot>() : nullptr;
        if (!slot) continue;
        slot->skillIndex = skill;
        if (Button* b = slot->Button_Slot.Get())
            b->onClick.AddListener([self, skill] {
                if (SkillInventoryPopup* p = self.Get()) p->ShowSkillPopup(skill);
            });
    }
}

void SkillInventoryPopup::ShowSkillPopup(int skill) {
    Ref<SkillInventoryPopup> self(this);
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
            popup->SkillListSlot = ::SkillListSlot::Template();
            popup->SkillSlot = ::SkillSlot::Template(120);
            Image* card = ProgressionUi::Card(root, "menu_skill", {660, 1040});
            popup->Panel = card->gameObject();
            Transform* c = &card->transform();
            LocalizedText::Bind(HubUi::Text(c, "Caption_Use", "", Theme::kTextSmall, {0, -380}, {560, 40},
                                            Palette::textMuted, FontWeight::Bold),
                                "popup_skill_useslots");
            Image* useBack = UiFactory::CreateImage(c, "SkillUseBack", {600, 160}, Palette::backgroundDeep,
                                                    UiFactory::RoundedSprite({600, 160}));
            useBack->rectTransform()->SetAnchoredPosition({0, -275});
            useBack->raycastTarget = false;
            for (int i = 0; i < 2; ++i) {
                Image* place = UiFactory::CreateImage(&useBack->transform(), "UsePlace", {128, 128},
                                                      Palette::panel, UiFactory::RoundedSprite({128, 128}));
                place->rectTransform()->SetAnchoredPosition({-80.f + 160.f * i, 0});
                place->raycastTarget = false;
            }
            RectTransform* use = UiFactory::CreateRect(&useBack->transform(), "SkillUseList", {300, 140});
            auto* useLayout = use->gameObject()->AddComponent<HorizontalLayoutGroup>();
            useLayout->spacing = 40;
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
            none->gameObject()->SetActive(false);
            popup->NoSkill = none->gameObject();
        }};
}
