/*
 * Runs the exchange of four artifacts for one level of a skill. Open creates the popup and sets
 * its skill, then Start calls SkillUpgradePopupDataUpdate, which derives the whole view from the
 * player's record. From there an artifact moves between upgradeCandidates (the list) and
 * upgradeMaterials (the places, indexed by part, -1 for empty), while chosenSlots_ keeps the tile
 * drawn for each taken place; these three must change together. UpgradeSkill hands the places to
 * SkillUpgradeRule, saves what it changed and derives the view anew. Hiding the popup ends it
 * through OnDisable.
 */
#include "progression/SkillUpgradePopup.h"

#include <algorithm>

#include "common/PopupCard.h"
#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/ProgressionUi.h"
#include "rules/SkillRule.h"

using namespace engine;

namespace {
// Side of an artifact tile, shared by the grid's cells and the tiles in the places, so both show
// an artifact at the same base size.
constexpr float kSlot = 96;
}  // namespace

void SkillUpgradePopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    if (MainScene* hub = mainScene.Get()) StarYellowPrefab_Simple = hub->StarYellowPrefab_Simple;
    // Built here only if no blinking star was set before; the plain star comes from the hub and
    // stays empty without one.
    if (!StarYellowPrefab_Blink)
        StarYellowPrefab_Blink = HubUi::Star("StarYellowPrefab_Blink", HubUi::kHubStar, true);
}

// Closes the popup for good. The first test keeps an unloading scene or a destruction already
// under way from waking the panel or starting a second Destroy. The opener's panel is activated
// before the callback, so the refresh works on a visible panel, and the callback runs even if
// nothing was upgraded.
void SkillUpgradePopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    if (GameObject* panel = returnPanel.Get()) panel->SetActive(true);
    if (onSkillsChanged) onSkillsChanged();
    Destroy(gameObject());
}

// Rebuilds everything shown from the player's record and drops any selection. It runs at the
// start, after an upgrade, and before an auto-fill that finds a place taken.
void SkillUpgradePopup::SkillUpgradePopupDataUpdate() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) return;
    const int level = SkillRule::Level(*user, skillIndex);
    const bool canRise = SkillUpgradeRule::CanUpgrade(*user, *tables, skillIndex);
    requiredMaterialGrade = SkillUpgradeRule::RequiredGrade(level);
    // At the highest level nothing is offered: no candidates, no buttons.
    upgradeCandidates =
        canRise ? SkillUpgradeRule::Candidates(*user, *tables, requiredMaterialGrade) : std::vector<int>{};
    // Reads upgradeCandidates and requiredMaterialGrade, so both have to be set before this call.
    MaterialInventoryRefresh();
    if (GameObject* chosen = SelectedMaterial.Get()) DestroyChildren(chosen);
    upgradeMaterials.fill(-1);
    // The tiles went with the children of SelectedMaterial, so the references to them are dropped
    // as well.
    for (auto& slot : chosenSlots_) slot = {};
    // Shown only while the skill can still rise: at the highest level the list is empty too, but
    // not for want of artifacts. It is decided here alone, so moving the last candidate into a
    // place does not bring it up.
    if (GameObject* none = NoMaterial.Get()) none->SetActive(canRise && upgradeCandidates.empty());
    for (const Ref<Image>& grade : Image_MaterialGrade)
        if (Image* g = grade.Get()) g->color = ColorManager::GradeColor(requiredMaterialGrade);
    if (Image* icon = Image_SkillIcon.Get()) {
        ResourceManager* resources = ResourceManager::Instance();
        if (resources && !resources->SkillIcon.empty())
            icon->sprite = ResourceManager::At(resources->SkillIcon, skillIndex);
    }
    if (GameObject* row = SkillGrade.Get()) {
        DestroyChildren(row);
        // The row shows the level being aimed for, with its last star blinking: a required grade
        // of 2 gives one plain star and one blinking. At the highest level there are as many plain
        // stars as levels and none blinks.
        int plain = canRise ? requiredMaterialGrade - 1 : level;
        for (int i = 0; i < plain; ++i) Instantiate(StarYellowPrefab_Simple, &row->transform());
        if (canRise)
            if (GameObject* blink = Instantiate(StarYellowPrefab_Blink, &row->transform()))
                Tweens::Scale(blink->transform(), 1.25f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto* b : {Button_Upgrade.Get(), Button_Auto.Get()})
        if (b) b->gameObject()->SetActive(canRise);
    // The label lies in the same row as the two buttons, so it must be hidden exactly when they
    // are shown.
    if (Label* max = Label_MaxLevel.Get()) max->gameObject()->SetActive(!canRise);
}

// Makes one artifact tile under `parent`: a frame in the colour of the artifact's grade with the
// icon inside. The list and the places both use it and differ only in the click they pass: one
// adds the artifact, the other takes it back.
GameObject* SkillUpgradePopup::MaterialSlot(Transform* parent, int artifact, std::function<void()> onClick) {
    const DesignTables* tables = DesignData::Tables();
    int grade = tables ? SkillUpgradeRule::GradeOf(*tables, artifact) : 0;
    Image* frame =
        UiFactory::CreateImage(parent, "ArtifactSlot", {kSlot, kSlot}, ColorManager::GradeColor(grade),
                               UiFactory::RoundedSprite({kSlot, kSlot}));
    Image* icon =
        UiFactory::CreateImage(&frame->transform(), "Image_Icon", {kSlot - 16, kSlot - 16}, Color::White());
    // Lets a press on the icon reach the frame, which carries the button.
    icon->raycastTarget = false;
    if (ResourceManager* resources = ResourceManager::Instance())
        icon->sprite = ResourceManager::At(resources->ArtifactIcon, artifact);
    frame->gameObject()->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    return frame->gameObject();
}

// Draws the list again from upgradeCandidates. Nothing else updates the tiles, so every change to
// the candidates has to be followed by this call.
void SkillUpgradePopup::MaterialInventoryRefresh() {
    GameObject* list = MaterialInventoryList.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!list || !tables) return;
    DestroyChildren(list);
    // The clicks hold this reference instead of a bare pointer, so a press that arrives after the
    // popup is gone does nothing.
    Ref<SkillUpgradePopup> self(this);
    for (int a : upgradeCandidates) {
        if (SkillUpgradeRule::GradeOf(*tables, a) != requiredMaterialGrade) continue;
        MaterialSlot(&list->transform(), a, [self, a] {
            if (SkillUpgradePopup* p = self.Get()) p->AddToUpgradeMaterial(a);
        });
    }
}

// Moves an artifact from the list into the place of its part. All tests come before the first
// change, so a refused artifact stays in the list. Only a taken place gives a warning; an artifact
// without a valid part or not among the candidates is ignored silently.
void SkillUpgradePopup::AddToUpgradeMaterial(int artifact) {
    const DesignTables* tables = DesignData::Tables();
    if (!tables) return;
    int part = SkillUpgradeRule::PartOf(*tables, artifact);
    if (part < 0 || part >= SkillUpgradeRule::kParts) return;
    if (upgradeMaterials[static_cast<size_t>(part)] != -1) {
        ProgressionUi::Splash("warning_exceedamaterials");
        return;
    }
    auto it = std::find(upgradeCandidates.begin(), upgradeCandidates.end(), artifact);
    if (it == upgradeCandidates.end()) return;
    upgradeMaterials[static_cast<size_t>(part)] = artifact;
    // Takes out a single entry, so an artifact listed twice would keep its other entry.
    upgradeCandidates.erase(it);
    MaterialInventoryRefresh();
    GameObject* chosen = SelectedMaterial.Get();
    // The choice is already made at this point; what follows only draws it.
    if (!chosen || static_cast<size_t>(part) >= UpgradeMaterialSlot.size()) return;
    Ref<SkillUpgradePopup> self(this);
    GameObject* slot = MaterialSlot(&chosen->transform(), artifact, [self, artifact] {
        if (SkillUpgradePopup* p = self.Get()) p->RemoveFromUpgradeMaterial(artifact);
    });
    chosenSlots_[static_cast<size_t>(part)] = slot;
    // The tiles' parent and the places share one parent and one centre, so the local position can
    // be copied as it is.
    if (GameObject* place = UpgradeMaterialSlot[static_cast<size_t>(part)].Get())
        slot->transform().SetLocalPosition(place->transform().localPosition());
    slot->transform().SetLocalScale({1.1f, 1.1f, 1});
    // Settles from 1.1 to 0.75 * 1.4 = 1.05, which makes the 96 wide tile about 101 wide inside
    // its 120 wide place.
    Tweens::Scale(slot->transform(), 0.75f * 1.4f, 0.2f);
}

// The reverse of AddToUpgradeMaterial. It acts only if the place of the artifact's part holds this
// very artifact, so a late press on an old tile cannot empty a place that was filled anew.
void SkillUpgradePopup::RemoveFromUpgradeMaterial(int artifact) {
    const DesignTables* tables = DesignData::Tables();
    if (!tables) return;
    int part = SkillUpgradeRule::PartOf(*tables, artifact);
    if (part < 0 || part >= SkillUpgradeRule::kParts ||
        upgradeMaterials[static_cast<size_t>(part)] != artifact)
        return;
    upgradeMaterials[static_cast<size_t>(part)] = -1;
    // Going to the end changes the order that a later auto-fill sees, as long as no place is taken
    // then.
    upgradeCandidates.push_back(artifact);
    if (GameObject* slot = chosenSlots_[static_cast<size_t>(part)].Get()) Destroy(slot);
    chosenSlots_[static_cast<size_t>(part)] = {};
    MaterialInventoryRefresh();
}

void SkillUpgradePopup::SetAutoMaterial() {
    const DesignTables* tables = DesignData::Tables();
    if (!tables) return;
    // Puts artifacts chosen by hand back among the candidates, so the search sees the full list in
    // its first order. If no full set is found afterwards, the places stay empty.
    if (std::any_of(upgradeMaterials.begin(), upgradeMaterials.end(), [](int a) { return a != -1; }))
        SkillUpgradePopupDataUpdate();
    SkillUpgradeRule::Materials picked;
    if (!SkillUpgradeRule::AutoMaterials(upgradeCandidates, *tables, picked)) {
        ProgressionUi::Splash("warning_notenoughmaterials");
        return;
    }
    // `picked` is a separate copy, so it is not disturbed when each call erases from
    // upgradeCandidates and redraws the list.
    for (int a : picked) AddToUpgradeMaterial(a);
}

// Leaves the test of the four materials, empty places included, to the rule. A refusal keeps the
// selection, and one without a text closes no popup and shows no message. The opener is not told
// here but when the popup is hidden.
void SkillUpgradePopup::UpgradeSkill() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) return;
    SkillUpgradeRule::Result r = SkillUpgradeRule::Upgrade(*user, *tables, skillIndex, upgradeMaterials);
    if (!r.ok()) {
        if (std::string term = SkillUpgradeRule::RefusalTerm(r.refusal); !term.empty())
            ProgressionUi::Splash(term);
        return;
    }
    user->UpdateServerData(r.changed);
    // Has to follow the upgrade, since it reads the new level, and it empties the places, so a
    // second press does not offer the spent artifacts again.
    SkillUpgradePopupDataUpdate();
    HubHooks::Rechecks();
    ProgressionUi::Splash("warning_skillupgradecomplete");
}

// Returns null if there is no hub, canvas or component. The fields are set after the object is
// created, which is why the first fill waits for Start and is not done in Awake.
SkillUpgradePopup* SkillUpgradePopup::Open(int skill, GameObject* returnPanel,
                                           std::function<void()> onSkillsChanged) {
    MainScene* hub = MainScene::Instance();
    if (!hub || !hub->Canvas) return nullptr;
    GameObject* obj = Instantiate(Template(), &hub->Canvas->transform());
    auto* popup = obj ? obj->GetComponent<SkillUpgradePopup>() : nullptr;
    if (!popup) return nullptr;
    popup->skillIndex = skill;
    popup->returnPanel = returnPanel;
    popup->onSkillsChanged = std::move(onSkillsChanged);
    return popup;
}

// Builds the card and ties its parts to the component's fields. Offsets count from the card's
// centre with y growing downwards: the icon at -300 is near the top, and the buttons at 440 end at
// 490 of the 500 available.
Template SkillUpgradePopup::Template() {
    return engine::Template{
        "SkillUpgradePopup", [](GameObject& root) {
            auto* popup = root.AddComponent<SkillUpgradePopup>();
            Image* card = PopupCard::Titled(root, "popup_skillupgrade_title", {660, 1000}).card;
            Transform* c = &card->transform();
            Image* icon = UiFactory::CreateImage(c, "Image_SkillIcon", {140, 140}, Color::White(),
                                                 UiFactory::RoundedSprite({140, 140}));
            icon->rectTransform()->SetAnchoredPosition({0, -300});
            icon->raycastTarget = false;
            popup->Image_SkillIcon = icon;
            RectTransform* grade = UiFactory::CreateRect(c, "SkillGrade", {300, 40}, {0, -205});
            auto* layout = grade->gameObject()->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 4;
            layout->childAlignment = Alignment::MiddleCenter;
            popup->SkillGrade = grade->gameObject();
            // The four places around the icon's row: weapon, armor, assistant, accessory.
            RectTransform* places = UiFactory::CreateRect(c, "Places", {600, 150}, {0, -95});
            for (int p = 0; p < SkillUpgradeRule::kParts; ++p) {
                Image* place =
                    UiFactory::CreateImage(&places->transform(), "UpgradeMaterialSlot", {120, 120},
                                           Palette::backgroundDeep, UiFactory::RoundedSprite({120, 120}));
                // Centres at -216, -72, 72 and 216: places 120 wide with gaps of 24.
                place->rectTransform()->SetAnchoredPosition({-216.f + 144.f * p, 0});
                place->raycastTarget = false;
                Image* ring = UiFactory::CreateImage(&place->transform(), "Image_MaterialGrade", {120, 8},
                                                     Color::White(), UiFactory::RoundedSprite({120, 8}, 4));
                // Puts the 8 high strip along the lower edge of the place, from 52 to 60.
                ring->rectTransform()->SetAnchoredPosition({0, 56});
                ring->raycastTarget = false;
                popup->Image_MaterialGrade.emplace_back(ring);
                // Added in part order, because AddToUpgradeMaterial uses the part as the index.
                popup->UpgradeMaterialSlot.emplace_back(place->gameObject());
            }
            // Created after the places, so the chosen tiles are drawn over them. Its own object
            // lets DestroyChildren clear the tiles and leave the places alone.
            RectTransform* chosen =
                UiFactory::CreateRect(&places->transform(), "SelectedMaterial", {600, 150});
            popup->SelectedMaterial = chosen->gameObject();
            Image* listBack =
                UiFactory::CreateImage(c, "MaterialInventory", {600, 370}, Palette::backgroundDeep,
                                       UiFactory::RoundedSprite({600, 370}));
            listBack->rectTransform()->SetAnchoredPosition({0, 180});
            listBack->raycastTarget = false;
            Label* none =
                LocalizedText::Bind(HubUi::Text(&listBack->transform(), "NoMaterial", "", Theme::kTextBody,
                                                {0, 0}, {540, 120}, Palette::textMuted, FontWeight::Bold),
                                    "popup_skillupgrade_nomaterial");
            popup->NoMaterial = none->gameObject();
            // Candidates past what the box holds scroll.
            ProgressionUi::SlotGrid grid =
                ProgressionUi::Grid(&listBack->transform(), "MaterialScroll", "MaterialInventoryList",
                                    {580, 350}, {0, 0}, kSlot, 14, 10);
            popup->MaterialScroll = grid.scroll;
            popup->MaterialInventoryList = grid.list;
            Ref<SkillUpgradePopup> self(popup);
            // Turns a method of the popup into a click handler that does nothing once the popup is
            // gone.
            auto call = [self](void (SkillUpgradePopup::*fn)()) {
                return [self, fn] {
                    if (SkillUpgradePopup* p = self.Get()) (p->*fn)();
                };
            };
            Button* autoFill = ProgressionUi::TextButton(c, "Button_Auto", "button_automaterial", {260, 100},
                                                         {-145, 440}, Palette::panelLight);
            autoFill->onClick.AddListener(call(&SkillUpgradePopup::SetAutoMaterial));
            popup->Button_Auto = autoFill;
            Button* upgrade = ProgressionUi::TextButton(c, "Button_Upgrade", "button_skillupgrade",
                                                        {260, 100}, {145, 440}, Palette::gold, true);
            upgrade->onClick.AddListener(call(&SkillUpgradePopup::UpgradeSkill));
            popup->Button_Upgrade = upgrade;
            Label* max = LocalizedText::Bind(HubUi::Text(c, "Label_MaxLevel", "", Theme::kTextTitle, {0, 440},
                                                         {400, 80}, Palette::gold, FontWeight::ExtraBold),
                                             "word_max");
            // Hidden until the first update knows whether the skill can rise.
            max->gameObject()->SetActive(false);
            popup->Label_MaxLevel = max;
        }};
}
