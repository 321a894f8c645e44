/*
 * Runs the hub's character screen: the equipped artifacts around the figure, an artifact tab, a
 * skill tab and the buttons that open further popups. Create builds the screen hidden and hands it
 * to the hub; showing it runs OnEnable, which refills the lists and figures from the user data,
 * and hiding it runs OnDisable, which restores the hub. Several popups hide the inner panel,
 * CharacterPopupObject, and not the root, so the screen stays enabled behind them. Update then
 * keeps the figures in step with changes made elsewhere.
 */
#include "progression/CharacterPopup.h"

#include "common/ArtifactSlot.h"
#include "common/HubUi.h"
#include "common/SkillSlot.h"
#include "core/DamageText.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Format.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "progression/ArtifactMergePopup.h"
#include "progression/ArtifactPopup.h"
#include "progression/AwakeningPopup.h"
#include "progression/AwakeningResetPopup.h"
#include "progression/CharacterInfoPopup.h"
#include "progression/ProgressionUi.h"
#include "progression/SkillInventoryView.h"
#include "progression/SkillListSlot.h"
#include "progression/SkillPopup.h"
#include "rules/ArtifactOwnershipRule.h"

using namespace engine;

namespace {}  // namespace

void CharacterPopup::Awake() {
    userData = UserData::Instance();
    artifactTable = DesignData::Tables();
    mainScene = MainScene::Instance();
    // The hub's slot template wins when it has one; otherwise the template set by Create stays in
    // use.
    if (MainScene* hub = mainScene.Get())
        if (hub->SkillSlot) SkillSlot = hub->SkillSlot;
}

void CharacterPopup::PlayOpen() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("PopupOpen");
}

void CharacterPopup::OnEnable() {
    MainScene* hub = mainScene.Get();
    // A popup may have left the panel hidden, so it is switched on separately from the root.
    if (CharacterPopupObject) CharacterPopupObject->SetActive(true);
    if (hub) {
        if (hub->SimpleTop) hub->SimpleTop->SetActive(true);
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(false);
        // The bar sits over the screen.
        if (hub->SimpleTop) hub->SimpleTop->transform().SetAsLastSibling();
    }
    // The screen opens on the artifact tab, whichever tab was open when it was closed. Both tabs
    // are filled below, so switching needs no refresh.
    if (ArtifactInventory) ArtifactInventory->SetActive(true);
    if (SkilInventory) SkilInventory->SetActive(false);
    // The slots of the last showing go back first; the two refreshes after it only take slots and
    // would otherwise add to those already in the lists.
    SetArtifactSlotPooling();
    ArtifactUseSlotRefresh();
    ArtifactInventoryRefresh();
    SkillUseSlotRefresh();
    SkillInventoryRefresh();
    CharacterBaseInfoUpdate();
}

void CharacterPopup::OnDisable() {
    // During unloading or destruction the hub's objects may be on their way out too, so nothing is
    // restored then.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    MainScene* hub = mainScene.Get();
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
    if (hub) {
        if (hub->SimpleTop) hub->SimpleTop->SetActive(false);
        // Mirrors OnEnable: what was hidden for the screen is shown again, and the compact bar
        // goes.
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(true);
    }
    SetArtifactSlotPooling();
}

void CharacterPopup::SetArtifactSlotPooling() {
    ArtifactSlot::ReturnAll({ArtifactUseList.Get(), ArtifactInventoryList.Get()});
}

void CharacterPopup::ArtifactUseSlotRefresh() {
    UserData* user = userData.Get();
    if (!user) return;
    Ref<CharacterPopup> self(this);
    // The position in artifact_Use is also the place on the stage, and a negative entry is an
    // empty place. With {12, -1, -1, 7} artifact 12 goes to {-220, -105} and artifact 7 to {220,
    // 55}. Entries beyond the known places are ignored.
    for (size_t p = 0; p < user->artifact_Use.size() && p < ArtifactBaseSlotPosition.size(); ++p) {
        int index = user->artifact_Use[p];
        if (index < 0) continue;
        ArtifactSlot* slot = ArtifactSlot::Take(ArtifactUseList.Get(), index, [self, index] {
            if (CharacterPopup* c = self.Get()) c->ShowArtifactPopup(index);
        });
        if (!slot) continue;
        if (auto* rect = slot->GetComponent<RectTransform>()) {
            // The same slots also serve the inventory grid, so the anchors are set to the middle
            // here; the stage positions are measured from there.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(ArtifactBaseSlotPosition[p]);
        }
    }
}

void CharacterPopup::ArtifactInventoryRefresh() {
    UserData* user = userData.Get();
    if (!user || !artifactTable) return;
    Ref<CharacterPopup> self(this);
    for (int index : ArtifactOwnershipRule::ListOrder(user->artifact_Inventory, *artifactTable)) {
        ArtifactSlot* slot = ArtifactSlot::Take(ArtifactInventoryList.Get(), index, [self, index] {
            if (CharacterPopup* c = self.Get()) c->ShowArtifactPopup(index);
        });
        // The dot is set either way and not just switched on, so a slot that was used before
        // cannot carry an old dot over to another artifact.
        if (slot && slot->Noti)
            slot->Noti->SetActive(ArtifactOwnershipRule::Improves(*user, *artifactTable, index));
    }
    // An empty place holds -1, so four empty places add up to -4. One equipped artifact, even
    // index 0, lifts the sum to at least -3 and the notice stays hidden.
    int useSum = 0;
    for (int u : user->artifact_Use) useSum += u;
    if (NoArtifact) NoArtifact->SetActive(user->artifact_Inventory.empty() && useSum < -3);
    int size = DesignData::Limits().inventorySize;
    int owned = static_cast<int>(user->artifact_Inventory.size());
    LocalizedText::Bind(
        Label_HeaderArtifact.Get(), "popup_character_artifactinventory",
        [owned, size](const std::string& text) { return Format(text + " ({0}/{1})", owned, size); });
}

void CharacterPopup::SkillUseSlotRefresh() {
    UserData* user = userData.Get();
    if (!user) return;
    Ref<CharacterPopup> self(this);
    // The callback takes the skill from the slot that was pressed, so one handler serves every use
    // slot.
    SkillInventoryView::FillUseSlots(SkillUseList.Get(), SkillSlot, user->skill_Use, [self](int skill) {
        if (CharacterPopup* c = self.Get()) c->ShowSkillPopup(skill);
    });
}

void CharacterPopup::SkillNotiChecker() {
    // Takes copies of the inventory and the skill levels, and counts the upgrade materials from
    // those copies. SkillInventoryRefresh draws from these members and not from the user data
    // directly.
    UserData* user = userData.Get();
    artifactInventory = user ? user->artifact_Inventory : std::vector<int>{};
    skillLevels = user ? user->skill_Level : std::vector<int>{};
    // One zero for each skill keeps the two vectors the same length when there is no table to
    // count with.
    upgradeMaterialCounts.assign(skillLevels.size(), 0);
    if (artifactTable)
        upgradeMaterialCounts =
            SkillInventoryView::UpgradeMaterialCounts(artifactInventory, skillLevels, *artifactTable);
}

void CharacterPopup::SkillInventoryRefresh() {
    // Has to come first: the list below is drawn from the levels and material counts that this
    // call renews.
    SkillNotiChecker();
    Ref<CharacterPopup> self(this);
    int rows = SkillInventoryView::FillSkillList(SkillInventoryList.Get(), SkillListSlot, skillLevels,
                                                 upgradeMaterialCounts, [self](int skill) {
                                                     if (CharacterPopup* c = self.Get())
                                                         c->ShowSkillPopup(skill);
                                                 });
    // The number of rows that were made decides on the notice and is also the first figure handed
    // to the header, next to the number of skill levels.
    if (NoSkill) NoSkill->SetActive(rows == 0);
    SkillInventoryView::BindHeader(Label_HeaderSkill.Get(), rows, static_cast<int>(skillLevels.size()));
}

void CharacterPopup::CharacterBaseInfoUpdate() {
    UserData* user = userData.Get();
    Temp_PlayerStats* stats = Temp_PlayerStats::Instance();
    if (user)
        LocalizedText::Bind(Label_Level.Get(), "label_level", LocalizedText::Formatted(user->characterLevel));
    if (stats && Label_Power) Label_Power->SetText(DamageText::Whole(stats->calAttackDamage));
    if (stats && Label_Hp) Label_Hp->SetText(Format("{0}", stats->calHp));
    // Remembers what the labels now show. Update compares against these values, so a new figure on
    // the screen needs a remembered value here and a test there.
    if (user) shownLevel_ = user->characterLevel;
    if (stats) shownPower_ = stats->calAttackDamage, shownHp_ = stats->calHp;
}

// The awakening popups change the figures behind the screen (an awakening, a reset): they follow.
void CharacterPopup::Update() {
    UserData* user = userData.Get();
    Temp_PlayerStats* stats = Temp_PlayerStats::Instance();
    // While a popup has the panel hidden nothing is redrawn. The remembered values stay old
    // meanwhile, so the first Update after the panel returns sees the difference and refreshes the
    // labels.
    if (!CharacterPopupObject || !CharacterPopupObject->activeSelf()) return;
    if ((user && user->characterLevel != shownLevel_) ||
        (stats && (stats->calAttackDamage != shownPower_ || stats->calHp != shownHp_)))
        CharacterBaseInfoUpdate();
}

void CharacterPopup::ShowArtifactInventory() {
    PlayOpen();
    // The tabs just swap which list is visible; the rows in them are left as they are.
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
    // Checked before the sound, so a press that cannot open anything also stays silent.
    if (!hub || !hub->Canvas || !hub->ArtifactPopup) return;
    PlayOpen();
    // The popup is placed under the hub's canvas and not under this panel, so hiding the panel
    // below does not hide the popup with it.
    GameObject* go = Instantiate(hub->ArtifactPopup, &hub->Canvas->transform());
    if (auto* popup = go ? go->GetComponent<::ArtifactPopup>() : nullptr) {
        popup->artifactIndex = index;
        // Without a table the part falls back to 0.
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
    // The slots of both artifact lists are given back while the merge popup is up, so
    // ArtifactUseSlotRefresh and ArtifactInventoryRefresh have to run again before the lists show
    // any.
    SetArtifactSlotPooling();
}

void CharacterPopup::ShowSkillPopup(int skill) {
    Ref<CharacterPopup> self(this);
    // The popup plays "PopupOpen" as it opens.
    SkillPopup::Open(skill, false, CharacterPopupObject.Get(), [self] {
        if (CharacterPopup* c = self.Get()) {
            c->SkillInventoryRefresh();
            c->SkillUseSlotRefresh();
            c->CharacterBaseInfoUpdate();
        }
    });
}

void CharacterPopup::ShowAwakeningPopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Popup || !AwakeningPopup) return;
    GameObject* go = ProgressionUi::Open(AwakeningPopup, hub->Popup.Get(), false);
    // The awakening popup is told which panel it was opened from through `returnPanel`, which is
    // set before that panel is hidden.
    if (auto* popup = go ? go->GetComponent<::AwakeningPopup>() : nullptr)
        popup->returnPanel = CharacterPopupObject;
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
    // The popup layer lies under the compact top bar: the bar goes while the popup is up.
    if (hub->SimpleTop) hub->SimpleTop->SetActive(false);
}

void CharacterPopup::ShowAwakeningResetPopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !AwakeningResetPopup) return;
    // Unlike the other doors this one leaves the panel visible, so Update goes on running its
    // comparison and the figures behind the popup follow a reset.
    ProgressionUi::Open(AwakeningResetPopup, hub->Canvas.Get(), false);
}

void CharacterPopup::ShowCharacterInfoPopup() {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->Canvas || !CharacterInfoPopup) return;
    Instantiate(CharacterInfoPopup, &hub->Canvas->transform());
    // CharacterInfoPopup::OnDisable switches this panel on again, finding it through
    // hub.CharacterPopup.
    if (CharacterPopupObject) CharacterPopupObject->SetActive(false);
}

CharacterPopup* CharacterPopup::Create(MainScene& hub) {
    // Without a canvas there is nowhere to put the screen; the caller gets null and the hub's own
    // reference is left unchanged.
    if (!hub.Canvas) return nullptr;
    RectTransform* root = UiFactory::CreateRect(&hub.Canvas->transform(), "CharacterPopup", {720, 1280});
    root->Stretch();
    GameObject* rootObject = root->gameObject();
    // Switched off before the component is added, because OnEnable works on lists and labels that
    // are assigned further down.
    rootObject->SetActive(false);
    auto* screen = rootObject->AddComponent<CharacterPopup>();
    screen->mainScene = &hub;
    screen->ArtifactMergePopup = ArtifactMergePopup::Template();
    screen->CharacterInfoPopup = CharacterInfoPopup::Template();
    screen->AwakeningPopup = AwakeningPopup::Template();
    screen->AwakeningResetPopup = AwakeningResetPopup::Template();
    screen->SkillListSlot = SkillListSlot::Template();
    // Falls back to a slot of size 120 when the hub has no template of its own.
    screen->SkillSlot = hub.SkillSlot ? hub.SkillSlot : SkillSlot::Template(120);
    Ref<CharacterPopup> ref(screen);
    // Turns a method of the screen into a click handler. The handler looks the screen up when it
    // is pressed, so it does nothing once the screen is gone.
    auto call = [ref](void (CharacterPopup::*fn)()) {
        return [ref, fn] {
            if (CharacterPopup* c = ref.Get()) (c->*fn)();
        };
    };
    Ref<GameObject> rootRef(rootObject);
    // Hides the root and not just the panel, so that OnDisable runs and puts the hub back in
    // order.
    auto hide = [rootRef] {
        if (GameObject* g = rootRef.Get()) g->SetActive(false);
    };

    // The panel fills the screen under the compact top bar. From the top: the title row with the close
    // button, the character stage with the four parts, the row of doors, the tabs, the open tab's list.
    // No button lies over another.
    Image* panel =
        UiFactory::CreateImage(&root->transform(), "CharacterPopupObject", {720, 1280}, Palette::background);
    panel->rectTransform()->Stretch();
    screen->CharacterPopupObject = panel->gameObject();
    Transform* p = &panel->transform();
    LocalizedText::Bind(HubUi::Text(p, "Label_Title", "", Theme::kTextTitle, {-160, -500}, {360, 64},
                                    Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft),
                        "menu_character");
    Button* close = HubUi::CloseButton(p, hide);
    close->GetComponent<RectTransform>()->SetAnchoredPosition({300, -500});

    // The character stage: the figure in the middle, the four parts around it.
    Image* stage = UiFactory::CreateImage(p, "Stage", {680, 390}, Palette::backgroundDeep,
                                          UiFactory::RoundedSprite({680, 390}, 24));
    stage->rectTransform()->SetAnchoredPosition({0, -260});
    // The stage, the figure and the places are decoration and take no presses; those are left to
    // the slots lying on them.
    stage->raycastTarget = false;
    Transform* s = &stage->transform();
    Image* figure = UiFactory::CreateImage(s, "Character", {150, 150}, Color::White(),
                                           ResourceManager::Load("UiIcon/hero"));
    figure->rectTransform()->SetAnchoredPosition({0, -85});
    figure->raycastTarget = false;
    const char* partTerms[] = {"word_part_weapon", "word_part_armor", "word_part_assistant",
                               "word_part_accessory"};
    // The order matches `partTerms` and the positions in artifact_Use: weapon, armor, assistant,
    // accessory. Changing it in one place alone would put artifacts under the wrong caption.
    screen->ArtifactBaseSlotPosition = {Vec2{-220, -105}, Vec2{220, -105}, Vec2{-220, 55}, Vec2{220, 55}};
    for (int i = 0; i < 4; ++i) {
        Vec2 at = screen->ArtifactBaseSlotPosition[size_t(i)];
        Image* place = UiFactory::CreateImage(s, "Place", {128, 128}, Palette::panel,
                                              UiFactory::RoundedSprite({128, 128}, 18));
        place->rectTransform()->SetAnchoredPosition(at);
        place->raycastTarget = false;
        // A place reaches 64 below its middle and the caption, 30 high, starts 65 below it, so the
        // two do not overlap. For the upper places the caption ends at -10, just above the lower
        // places, which start at -9.
        LocalizedText::Bind(HubUi::Text(s, "Caption_Part", "", Theme::kTextCaption, {at.x, at.y + 80},
                                        {160, 30}, Palette::textMuted),
                            partTerms[i]);
    }
    // Created after the places, so the equipped slots are drawn over them. It has the stage's size
    // and middle, so a position means the same in both.
    RectTransform* use = UiFactory::CreateRect(s, "ArtifactUseList", {680, 390});
    screen->ArtifactUseList = use->gameObject();
    screen->Label_Level = HubUi::Text(s, "Label_Level", "", Theme::kTextLarge, {0, 25}, {200, 50},
                                      Palette::text, FontWeight::ExtraBold);
    HubUi::MakeIcon(s, "Icon_Power", HubUi::Icon::Power, 36, {-110, 95});
    screen->Label_Power = HubUi::Text(s, "Label_Power", "", Theme::kTextLarge, {-20, 95}, {130, 50},
                                      Palette::power, FontWeight::ExtraBold, Alignment::MiddleLeft);
    Image* heart =
        UiFactory::CreateImage(s, "Icon_Hp", {40, 40}, Color::White(), ResourceManager::Load("UiIcon/hp"));
    heart->rectTransform()->SetAnchoredPosition({50, 95});
    heart->raycastTarget = false;
    screen->Label_Hp = HubUi::Text(s, "Label_Hp", "", Theme::kTextLarge, {110, 95}, {90, 50}, Palette::text,
                                   FontWeight::ExtraBold, Alignment::MiddleLeft);

    // The doors: the stat list, awakening and its reset, the merge.
    struct Door {
        const char* name;
        const char* term;
        Color color;
        // The method behind the door, which `call` wraps into the button's handler.
        void (CharacterPopup::*open)();
    } doors[] = {
        {"Button_Info", "popup_character_stats", Palette::panelLight,
         &CharacterPopup::ShowCharacterInfoPopup},
        {"Button_Awakening", "menu_awakening", Palette::menuAwakening, &CharacterPopup::ShowAwakeningPopup},
        {"Button_AwakeningReset", "button_awakeningreset", Palette::panelLight,
         &CharacterPopup::ShowAwakeningResetPopup},
        {"Button_Merge", "button_merge", Palette::gem, &CharacterPopup::ShowArtifactMergePopup}};
    for (int i = 0; i < 4; ++i) {
        Button* door = LocalizedText::Bind(
            UiFactory::CreateTextButton(p, doors[i].name, "", {160, 88}, doors[i].color, call(doors[i].open)),
            doors[i].term);
        // Four doors of 160 at steps of 170 leave gaps of 10: their middles lie at -255, -85, 85
        // and 255.
        door->GetComponent<RectTransform>()->SetAnchoredPosition({-255.f + 170.f * float(i), -11});
    }

    // The tabs.
    Button* artifactTab =
        UiFactory::CreateTextButton(p, "Button_ArtifactTab", "", {330, 88}, Palette::panelLight,
                                    call(&CharacterPopup::ShowArtifactInventory));
    artifactTab->GetComponent<RectTransform>()->SetAnchoredPosition({-170, 89});
    // The tab's own caption doubles as the list header: ArtifactInventoryRefresh writes the text
    // with the counts into it, which is why the button is created with an empty one.
    screen->Label_HeaderArtifact = artifactTab->gameObject()->GetComponentInChildren<Label>(true);
    Button* skillTab = UiFactory::CreateTextButton(p, "Button_SkillTab", "", {330, 88}, Palette::panelLight,
                                                   call(&CharacterPopup::ShowSkillInventory));
    skillTab->GetComponent<RectTransform>()->SetAnchoredPosition({170, 89});
    // Filled in the same way by SkillInventoryRefresh, through BindHeader.
    screen->Label_HeaderSkill = skillTab->gameObject()->GetComponentInChildren<Label>(true);

    // The artifact list: a grid of five a row in a scroll view.
    RectTransform* artifacts = UiFactory::CreateRect(p, "ArtifactInventory", {680, 480}, {0, 387});
    screen->ArtifactInventory = artifacts->gameObject();
    ProgressionUi::SlotGrid grid =
        ProgressionUi::Grid(&artifacts->transform(), "ArtifactInventoryScroll", "ArtifactInventoryList",
                            {680, 480}, {0, 0}, 120, 14, 10);
    screen->ArtifactInventoryScroll = grid.scroll;
    screen->ArtifactInventoryList = grid.list;
    // Keeps the object and not the label, because ArtifactInventoryRefresh has no text to change
    // here and just shows or hides the notice.
    screen->NoArtifact =
        LocalizedText::Bind(HubUi::Text(&artifacts->transform(), "NoArtifact", "", Theme::kTextBody,
                                        {0, -100}, {600, 60}, Palette::textMuted),
                            "popup_character_noartifact")
            ->gameObject();

    // The skill tab: the two use places with the equipped skills, then the list of skills.
    RectTransform* skills = UiFactory::CreateRect(p, "SkilInventory", {680, 480}, {0, 387});
    screen->SkilInventory = skills->gameObject();
    Transform* k = &skills->transform();
    Image* useBack = UiFactory::CreateImage(k, "SkillUseBack", {680, 150}, Palette::backgroundDeep,
                                            UiFactory::RoundedSprite({680, 150}));
    useBack->rectTransform()->SetAnchoredPosition({0, -165});
    useBack->raycastTarget = false;
    LocalizedText::Bind(HubUi::Text(&useBack->transform(), "Caption_Use", "", Theme::kTextSmall, {-200, 0},
                                    {240, 120}, Palette::textMuted, FontWeight::Bold),
                        "popup_skill_useslots");
    for (int i = 0; i < 2; ++i) {
        Image* place = UiFactory::CreateImage(&useBack->transform(), "UsePlace", {128, 128}, Palette::panel,
                                              UiFactory::RoundedSprite({128, 128}));
        // The two places lie at 60 and 220 to the right of the middle; the caption takes the left
        // side.
        place->rectTransform()->SetAnchoredPosition({60.f + 160.f * float(i), 0});
        place->raycastTarget = false;
    }
    RectTransform* useList =
        UiFactory::CreateRect(&useBack->transform(), "SkillUseList", {280, 128}, {140, 0});
    auto* useLayout = useList->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The list spans 0 to 280 from the middle of the backing. Slots 120 wide with a gap of 40 then
    // have their middles at 60 and 220, right on the two places; another slot width or spacing
    // would need the places moved too.
    useLayout->spacing = 40;
    useLayout->childAlignment = Alignment::MiddleLeft;
    screen->SkillUseList = useList->gameObject();
    ScrollView* skillScroll = UiFactory::CreateScrollView(k, "SkillInventoryScroll", {680, 315}, true, 12);
    // At a height of 315 around 82 the list runs from -75.5 to 239.5. That keeps it below the use
    // places, which end at -90, and inside the tab's lower edge at 240.
    skillScroll->GetComponent<RectTransform>()->SetAnchoredPosition({0, 82});
    // The rows keep the width of their own template instead of being stretched by the layout.
    if (auto* rows = skillScroll->content->GetComponent<VerticalLayoutGroup>())
        rows->controlChildWidth = false;
    screen->SkillInventoryList = skillScroll->content->gameObject();
    screen->NoSkill = LocalizedText::Bind(HubUi::Text(k, "NoSkill", "", Theme::kTextBody, {0, 82}, {600, 60},
                                                      Palette::textMuted),
                                          "popup_character_noskill")
                          ->gameObject();
    // Matches the state OnEnable sets, with the artifact tab in front.
    skills->gameObject()->SetActive(false);

    // Gives the hub the root object, the one to switch on to open the screen. CharacterInfoPopup
    // also finds its way back to the panel through it.
    hub.CharacterPopup = rootObject;
    return screen;
}
