#include "progression/CharacterPopup.h"

#include "common/HubUi.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/OutgamePoolManager.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "progression/ArtifactMergePopup.h"
#include "progression/ArtifactPopup.h"
#include "progression/ArtifactSlot.h"
#include "progression/CharacterInfoPopup.h"
#include "rules/ArtifactOwnershipRule.h"

using namespace engine;

namespace {

OutgamePool* SlotPool() {
    OutgamePoolManager* pools = OutgamePoolManager::Instance();
    return pools ? pools->ArtifactSlotPool.Get() : nullptr;
}

}  // namespace

void CharacterPopup::Awake() {
    userData = UserData::Instance();
    DesignData* design = DesignData::Instance();
    artifactTable = design ? design->tables() : nullptr;
    mainScene = MainScene::Instance();
}

void CharacterPopup::PlayOpen() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("PopupOpen");
}

void CharacterPopup::OnEnable() {
    MainScene* hub = mainScene.Get();
    if (CharacterPopupObject) CharacterPopupObject->SetActive(true);
    if (hub) {
        if (hub->SimpleTop) hub->SimpleTop->SetActive(true);
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(false);
        // The bar sits over the screen.
        if (hub->SimpleTop) hub->SimpleTop->transform().SetAsLastSibling();
    }
    if (ArtifactInventory) ArtifactInventory->SetActive(true);
    if (SkilInventory) SkilInventory->SetActive(false);
    SetArtifactSlotPooling();
    ArtifactUseSlotRefresh();
    ArtifactInventoryRefresh();
    SkillUseSlotRefresh();
    SkillInventoryRefresh();
    CharacterBaseInfoUpdate();
}

void CharacterPopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    MainScene* hub = mainScene.Get();
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
    if (hub) {
        if (hub->SimpleTop) hub->SimpleTop->SetActive(false);
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(true);
    }
    SetArtifactSlotPooling();
}

void CharacterPopup::SetArtifactSlotPooling() {
    OutgamePool* pool = SlotPool();
    if (!pool) return;
    for (const Ref<GameObject>& parent : {ArtifactUseList, ArtifactInventoryList}) pool->ReturnChildren(parent.Get());
}

void CharacterPopup::ArtifactUseSlotRefresh() {
    UserData* user = userData.Get();
    OutgamePool* pool = SlotPool();
    GameObject* parent = ArtifactUseList.Get();
    if (!user || !pool || !parent) return;
    Ref<CharacterPopup> self(this);
    for (size_t p = 0; p < user->artifact_Use.size() && p < ArtifactBaseSlotPosition.size(); ++p) {
        int index = user->artifact_Use[p];
        if (index < 0) continue;
        GameObject* go = pool->GetObject(&parent->transform());
        auto* slot = go ? go->GetComponent<ArtifactSlot>() : nullptr;
        if (!slot) continue;
        if (auto* rect = go->GetComponent<RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(ArtifactBaseSlotPosition[p]);
        }
        slot->artifactIndex = index;
        slot->ArtifactSlotInitialize();
        if (slot->Button_Slot)
            slot->Button_Slot->onClick.AddListener([self, index] {
                if (CharacterPopup* c = self.Get()) c->ShowArtifactPopup(index);
            });
    }
}

void CharacterPopup::ArtifactInventoryRefresh() {
    UserData* user = userData.Get();
    OutgamePool* pool = SlotPool();
    GameObject* parent = ArtifactInventoryList.Get();
    if (!user || !artifactTable) return;
    Ref<CharacterPopup> self(this);
    if (pool && parent)
        for (int index : ArtifactOwnershipRule::ListOrder(user->artifact_Inventory, *artifactTable)) {
            GameObject* go = pool->GetObject(&parent->transform());
            auto* slot = go ? go->GetComponent<ArtifactSlot>() : nullptr;
            if (!slot) continue;
            slot->artifactIndex = index;
            slot->ArtifactSlotInitialize();
            if (slot->Button_Slot)
                slot->Button_Slot->onClick.AddListener([self, index] {
                    if (CharacterPopup* c = self.Get()) c->ShowArtifactPopup(index);
                });
            if (slot->Noti)
                slot->Noti->SetActive(ArtifactOwnershipRule::Improves(*user, *artifactTable, index));
        }
    int useSum = 0;
    for (int u : user->artifact_Use) useSum += u;
    if (NoArtifact) NoArtifact->SetActive(user->artifact_Inventory.empty() && useSum < -3);
    int size = DesignData::Instance() ? DesignData::Instance()->inventorySize : 200;
    int owned = static_cast<int>(user->artifact_Inventory.size());
    LocalizedText::Bind(
        Label_HeaderArtifact.Get(), "popup_character_artifactinventory",
        [owned, size](const std::string& text) { return Format(text + " ({0}/{1})", owned, size); });
}

void CharacterPopup::SkillUseSlotRefresh() {
    // Drawn together with the list by the skill screens' part of the tab.
}

void CharacterPopup::SkillInventoryRefresh() {
    bool any = skillArea ? skillArea(*this) : false;
    if (NoSkill) NoSkill->SetActive(!any);
    if (!skillArea) LocalizedText::Bind(Label_HeaderSkill.Get(), "popup_character_skillinventory");
}

void CharacterPopup::CharacterBaseInfoUpdate() {
    UserData* user = userData.Get();
    Temp_PlayerStats* stats = Temp_PlayerStats::Instance();
    if (user)
        LocalizedText::Bind(Label_Level.Get(), "label_level", LocalizedText::Formatted(user->characterLevel));
    if (stats && Label_Power)
        Label_Power->SetText(std::to_string(static_cast<long long>(stats->calAttackDamage)));
    if (stats && Label_Hp) Label_Hp->SetText(Format("{0}", stats->calHp));
}

void CharacterPopup::ShowArtifactInventory() {
    PlayOpen();
    if (ArtifactInventory) ArtifactInventory->SetActive(true);
    if (SkilInventory) SkilInventory->SetActive(false);
}

void CharacterPopup::ShowSkillInventory() {
    PlayOpen();
    if (ArtifactInventory) ArtifactInventory->SetActive(false);
    if (SkilInventory) SkilInventory->SetActive(true);
}

void CharacterPopup::ShowArtifactPopup(int index) {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !hub->ArtifactPopup) return;
    PlayOpen();
    GameObject* go = Instantiate(hub->ArtifactPopup, &hub->Canvas->transform());
    if (auto* popup = go ? go->GetComponent<::ArtifactPopup>() : nullptr) {
        popup->artifactIndex = index;
        popup->part = artifactTable ? ArtifactOwnershipRule::Part(*artifactTable, index) : 0;
    }
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
}

void CharacterPopup::ShowArtifactMergePopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !ArtifactMergePopup) return;
    PlayOpen();
    Instantiate(ArtifactMergePopup, &hub->Canvas->transform());
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
    SetArtifactSlotPooling();
}

void CharacterPopup::ShowCharacterInfoPopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !CharacterInfoPopup) return;
    Instantiate(CharacterInfoPopup, &hub->Canvas->transform());
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
}

CharacterPopup* CharacterPopup::Create(MainScene& hub) {
    if (!hub.Canvas) return nullptr;
    RectTransform* root = UiFactory::CreateRect(&hub.Canvas->transform(), "CharacterPopup", {720, 1280});
    root->Stretch();
    GameObject* rootObject = root->gameObject();
    rootObject->SetActive(false);
    auto* screen = rootObject->AddComponent<CharacterPopup>();
    screen->mainScene = &hub;
    screen->ArtifactMergePopup = ArtifactMergePopup::Template();
    screen->CharacterInfoPopup = CharacterInfoPopup::Template();
    Ref<CharacterPopup> ref(screen);
    auto call = [ref](void (CharacterPopup::*fn)()) {
        return [ref, fn] {
            if (CharacterPopup* c = ref.Get()) (c->*fn)();
        };
    };
    Ref<GameObject> rootRef(rootObject);
    auto hide = [rootRef] {
        if (GameObject* g = rootRef.Get()) g->SetActive(false);
    };

    // The panel fills the screen under the compact top bar.
    Image* panel =
        UiFactory::CreateImage(&root->transform(), "CharacterPopupObject", {720, 1280}, Palette::background);
    panel->rectTransform()->Stretch();
    screen->CharacterPopupObject = panel->gameObject();
    Transform* p = &panel->transform();

    // The character stage: the figure in the middle, the four parts around it.
    Image* stage = UiFactory::CreateImage(p, "Stage", {680, 470}, Palette::backgroundDeep,
                                          UiFactory::RoundedSprite({680, 470}, 24));
    stage->rectTransform()->SetAnchoredPosition({0, -305});
    stage->raycastTarget = false;
    Transform* s = &stage->transform();
    Image* figure = UiFactory::CreateImage(s, "Character", {170, 170}, Color::White(),
                                           ResourceManager::Load("UiIcon/hero"));
    figure->rectTransform()->SetAnchoredPosition({0, -45});
    figure->raycastTarget = false;
    const char* partTerms[] = {"word_part_weapon", "word_part_armor", "word_part_assistant",
                               "word_part_accessory"};
    screen->ArtifactBaseSlotPosition = {Vec2{-220, -150}, Vec2{220, -150}, Vec2{-220, 20}, Vec2{220, 20}};
    for (int i = 0; i < 4; ++i) {
        Vec2 at = screen->ArtifactBaseSlotPosition[size_t(i)];
        Image* place = UiFactory::CreateImage(s, "Place", {128, 128}, Palette::panel,
                                              UiFactory::RoundedSprite({128, 128}, 18));
        place->rectTransform()->SetAnchoredPosition(at);
        place->raycastTarget = false;
        LocalizedText::Bind(HubUi::Text(s, "Caption_Part", "", Theme::kTextCaption, {at.x, at.y + 80},
                                        {160, 30}, Palette::textMuted),
                            partTerms[i]);
    }
    RectTransform* use = UiFactory::CreateRect(s, "ArtifactUseList", {680, 470});
    screen->ArtifactUseList = use->gameObject();
    screen->Label_Level = HubUi::Text(s, "Label_Level", "", Theme::kTextLarge, {0, 70}, {200, 50},
                                      Palette::text, FontWeight::ExtraBold);
    HubUi::MakeIcon(s, "Icon_Power", HubUi::Icon::Power, 36, {-110, 150});
    screen->Label_Power = HubUi::Text(s, "Label_Power", "", Theme::kTextLarge, {-20, 150}, {130, 50},
                                      Color::FromRGB(0xFFB07A), FontWeight::ExtraBold, Alignment::MiddleLeft);
    Image* heart =
        UiFactory::CreateImage(s, "Icon_Hp", {40, 40}, Color::White(), ResourceManager::Load("UiIcon/hp"));
    heart->rectTransform()->SetAnchoredPosition({50, 150});
    heart->raycastTarget = false;
    screen->Label_Hp = HubUi::Text(s, "Label_Hp", "", Theme::kTextLarge, {140, 150}, {150, 50}, Palette::text,
                                   FontWeight::ExtraBold, Alignment::MiddleLeft);
    Button* info =
        LocalizedText::Bind(UiFactory::CreateTextButton(s, "Button_Info", "", {160, 88}, Palette::panelLight,
                                                        call(&CharacterPopup::ShowCharacterInfoPopup)),
                            "popup_character_stats");
    info->GetComponent<RectTransform>()->SetAnchoredPosition({-240, 185});
    Button* close = HubUi::CloseButton(s, hide);
    close->GetComponent<RectTransform>()->SetAnchoredPosition({280, -180});
    Button* merge =
        LocalizedText::Bind(UiFactory::CreateTextButton(s, "Button_Merge", "", {160, 88}, Palette::gem,
                                                        call(&CharacterPopup::ShowArtifactMergePopup)),
                            "button_merge");
    merge->GetComponent<RectTransform>()->SetAnchoredPosition({240, 185});

    // The tabs.
    Button* artifactTab =
        UiFactory::CreateTextButton(p, "Button_ArtifactTab", "", {330, 88}, Palette::panelLight,
                                    call(&CharacterPopup::ShowArtifactInventory));
    artifactTab->GetComponent<RectTransform>()->SetAnchoredPosition({-170, -10});
    screen->Label_HeaderArtifact = artifactTab->gameObject()->GetComponentInChildren<Label>(true);
    Button* skillTab = UiFactory::CreateTextButton(p, "Button_SkillTab", "", {330, 88}, Palette::panelLight,
                                                   call(&CharacterPopup::ShowSkillInventory));
    skillTab->GetComponent<RectTransform>()->SetAnchoredPosition({170, -10});
    screen->Label_HeaderSkill = skillTab->gameObject()->GetComponentInChildren<Label>(true);

    // The artifact list: a grid of five a row in a scroll view.
    RectTransform* artifacts = UiFactory::CreateRect(p, "ArtifactInventory", {680, 560}, {0, 340});
    screen->ArtifactInventory = artifacts->gameObject();
    ScrollView* scroll =
        UiFactory::CreateScrollView(&artifacts->transform(), "ArtifactInventoryScroll", {680, 560});
    screen->ArtifactInventoryScroll = scroll;
    RectTransform* grid =
        UiFactory::CreateRect(&scroll->content->transform(), "ArtifactInventoryList", {680, 0});
    auto* gridLayout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    gridLayout->cellSize = {120, 120};
    gridLayout->spacing = {14, 14};
    gridLayout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    gridLayout->constraintCount = 5;
    gridLayout->childAlignment = Alignment::UpperCenter;
    gridLayout->padding = {0, 0, 10, 10};
    gridLayout->fitHeight = true;
    screen->ArtifactInventoryList = grid->gameObject();
    screen->NoArtifact =
        LocalizedText::Bind(HubUi::Text(&artifacts->transform(), "NoArtifact", "", Theme::kTextBody,
                                        {0, -100}, {600, 60}, Palette::textMuted),
                            "popup_character_noartifact")
            ->gameObject();

    // The skill tab: filled by the skill screens.
    RectTransform* skills = UiFactory::CreateRect(p, "SkilInventory", {680, 560}, {0, 340});
    screen->SkilInventory = skills->gameObject();
    screen->SkillUseList =
        UiFactory::CreateRect(&skills->transform(), "SkillUseList", {680, 140}, {0, -210})->gameObject();
    ScrollView* skillScroll =
        UiFactory::CreateScrollView(&skills->transform(), "SkillInventoryScroll", {680, 400});
    skillScroll->GetComponent<RectTransform>()->SetAnchoredPosition({0, 70});
    screen->SkillInventoryList = skillScroll->content->gameObject();
    screen->NoSkill = LocalizedText::Bind(HubUi::Text(&skills->transform(), "NoSkill", "", Theme::kTextBody,
                                                      {0, -100}, {600, 60}, Palette::textMuted),
                                          "popup_character_noskill")
                          ->gameObject();
    skills->gameObject()->SetActive(false);

    hub.CharacterPopup = rootObject;
    return screen;
}
