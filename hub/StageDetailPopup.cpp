/*
 * Lets the player pick a stage, see its rewards and missions, and start or quick-clear it. The
 * chosen stage lives in the hub (EnterStage, counted from 1) and not in the popup: a slot press
 * writes it there and StageDataUpdate reads it back to refill the card. OnEnable hides the hub's
 * bars, then Start fills the details, builds the slots and scrolls to the chosen one. StartButton
 * asks the rules first, then either spends, stores the choice and jumps, or pays the quick clear
 * while the popup stays open.
 */
#include "hub/StageDetailPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/BigIntConverter.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/MissionText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/MissionList.h"
#include "hub/RewardNotice.h"
#include "hub/StageSlot.h"
#include "rules/ActionPointRule.h"
#include "rules/MissionMarks.h"
#include "rules/StageChoice.h"
#include "rules/StageSelectionRule.h"

using namespace engine;

// The references are taken here and not in Start because OnEnable runs before Start and already
// needs mainScene to hide the hub's bars.
void StageDetailPopup::Awake() {
    userData = UserData::Instance();
    designData = DesignData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
}

void StageDetailPopup::ShowHubParts(bool show) {
    MainScene* hub = mainScene.Get();
    if (!hub) return;
    for (auto* o : {hub->Main.Get(), hub->Top.Get(), hub->Bottom.Get(), hub->MainSceneDamageLabel.Get(),
                    hub->PlayerEmotion.Get()})
        if (o) o->SetActive(show);
}

void StageDetailPopup::ShowRefusal(const std::string& term) {
    MainScene* hub = mainScene.Get();
    if (!hub) return;
    GameObject* message = hub->ShowSplashMessage_Outgame_Large(LocManager::Instance()->Translate(term));
    // The card reaches up to 130 units below the canvas's top edge; the message fills that strip.
    if (auto* rect = message ? message->GetComponent<RectTransform>() : nullptr) {
        // Positions count from the canvas centre, so the top edge is at minus half the height. A
        // centre 62 below it and a height of 112 make the message span 6 to 118 units below the
        // edge, inside the strip of 130.
        rect->SetSize({640, 112});
        rect->SetAnchoredPosition({0, 62 - RectTransform::kCanvasSize.y / 2});
    }
}

void StageDetailPopup::OnEnable() {
    ShowHubParts(false);
}

void StageDetailPopup::OnDisable() {
    // Hidden by its close button or the back key: the hub comes back and the popup goes. Nothing of this
    // runs while the scene itself is going away.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    // After a start the bars stay hidden through the jump, even if the back key closes the popup.
    if (!started_) ShowHubParts(true);
    Destroy(gameObject());
}

void StageDetailPopup::Start() {
    StageDataUpdate();
    // Must run before the scrolling below: it sets stageCount, which ScrollPosition takes, and
    // selectedFrame, from which the chosen slot is found.
    StageListUpdate();
    MainScene* hub = mainScene.Get();
    UserData* user = userData.Get();
    ScrollView* scroll = StageScroll.Get();
    if (!scroll || !hub || !user) return;
    float position = StageSelectionRule::ScrollPosition(hub->EnterStage(), stageCount, user->maxStage);
    // The list's position may leave the chosen slot just out of view: brought the least way that shows it
    // whole, with its frame. The new slots are laid out first to be measured.
    GameObject* frame = selectedFrame.Get();
    // The frame is a direct child of its slot's root, so its parent is the slot to measure. With
    // no chosen slot this is null and the plain list position is used.
    RectTransform* slot = frame ? RectOf(frame->transform().parent()->gameObject()) : nullptr;
    RectTransform* content = scroll->content.Get();
    RectTransform* view = scroll->viewport.Get();
    if (slot && content && view) {
        if (EventSystem* events = EventSystem::Current()) events->UpdateCanvases(true);
        constexpr float kMargin = 8;
        Rect s = slot->GetWorldRect(), c = content->GetWorldRect(), v = view->GetWorldRect();
        // The slot's edges are passed relative to the content's left edge, with the margin added
        // on both sides. A content at x 100 and a slot at x 240, 128 wide, give 132 and 276.
        position = StageSelectionRule::ScrollPositionShowing(position, s.x - c.x - kMargin,
                                                             s.x - c.x + s.w + kMargin, c.w, v.w);
    }
    scroll->SetHorizontalNormalizedPosition(position);
}

int StageDetailPopup::CountStageMissionClear(int stageIndex) const {
    const UserData* user = userData.Get();
    return user && tables ? MissionMarks::CountCleared(*user, *tables, stageIndex) : 0;
}

// Builds the list from nothing: old slots are destroyed first, so a second call does not double
// them. The open slots stop at the smaller of the player's and the design's last stage; with 12
// reached and 10 designed, stageCount is 10.
void StageDetailPopup::StageListUpdate() {
    GameObject* list = StageList.Get();
    UserData* user = userData.Get();
    MainScene* hub = mainScene.Get();
    if (!list || !user || !hub || !designData) return;
    DestroyChildren(list);
    stageCount = std::min(user->maxStage, designData->maxStage);

    Ref<StageDetailPopup> self(this);
    // b counts from 0 while the hub's stages count from 1, so slot 4 stands for stage 5. That is
    // why the frame test below compares with b + 1 and SelectStage adds 1.
    for (int b = 0; b < stageCount; ++b) {
        GameObject* go = Instantiate(StageSlot, &list->transform());
        // Inside this class StageSlot names the template member, so the component type of the same
        // name needs the leading `::`. MissionList below is the same case.
        auto* slot = go ? go->GetComponent<::StageSlot>() : nullptr;
        if (!slot) continue;
        slot->stageIndex = b;
        slot->missionClearCount = CountStageMissionClear(b);
        Ref<::StageSlot> slotRef(slot);
        // The handler keeps references and a copy of the index, not the loop's pointers, and
        // checks the popup again when pressed.
        if (slot->Button_StageSlot)
            slot->Button_StageSlot->onClick.AddListener([self, b, slotRef] {
                if (StageDetailPopup* p = self.Get()) p->SelectStage(b, slotRef.Get());
            });
        if (hub->EnterStage() == b + 1 && slot->SelectedFrame) {
            slot->SelectedFrame->SetActive(true);
            selectedFrame = slot->SelectedFrame;
        }
    }

    // The next stage, not reached yet: a lock and no press.
    GameObject* go = Instantiate(StageSlot, &list->transform());
    if (auto* locked = go ? go->GetComponent<::StageSlot>() : nullptr) {
        // This slot comes from the same template as the open ones, so what the template shows by
        // default is switched off here and the lock switched on. Its index is stageCount, one past
        // the last open slot.
        locked->stageIndex = stageCount;
        if (locked->MissionClearProceed) locked->MissionClearProceed->SetActive(false);
        if (locked->Label_Stage) locked->Label_Stage->gameObject()->SetActive(false);
        if (locked->Image_Lock) locked->Image_Lock->SetActive(true);
        if (locked->Button_StageSlot) locked->Button_StageSlot->interactable = false;
    }
}

// The hub's stage is set first because StageDataUpdate reads it back at the end. The old frame
// goes dark before the new one lights: a press on the stage already chosen meets the same frame in
// both steps, and the other order would leave it dark.
void StageDetailPopup::SelectStage(int index, ::StageSlot* slot) {
    MainScene* hub = mainScene.Get();
    if (!hub) return;
    hub->EnterStage(index + 1);
    if (GameObject* frame = selectedFrame.Get()) frame->SetActive(false);
    if (slot && slot->SelectedFrame) {
        slot->SelectedFrame->SetActive(true);
        selectedFrame = slot->SelectedFrame;
    }
    StageDataUpdate();
}

void StageDetailPopup::StageDataUpdate() {
    MainScene* hub = mainScene.Get();
    UserData* user = userData.Get();
    if (!hub || !user || !tables) return;
    int s = hub->EnterStage();
    const auto& stages = tables->stageTable.dataArray;
    // The stage counts from 1 and the table from 0. A stage outside the table leaves the card as
    // it was, since the row could not be read.
    if (s < 1 || static_cast<size_t>(s) > stages.size()) return;
    const StageTableData& row = stages[static_cast<size_t>(s - 1)];

    if (Label_Stage) Label_Stage->SetText(std::to_string(s));
    if (Label_Distance) Label_Distance->SetText(Format("{0}M", row.goaldistance));
    if (Label_GoldReward)
        Label_GoldReward->SetText(Format("{0}", BigIntConverter::BigIntToString(row.cleargoldreward)));

    // The player's lists may be shorter than the stage table. A stage past the end of
    // stageArtifactGet counts as not taken, and one past the end of missionClear has no marks.
    bool artifactTaken =
        static_cast<size_t>(s - 1) < user->stageArtifactGet.size() && user->stageArtifactGet[s - 1] != 0;
    if (ArtifactShining) ArtifactShining->SetActive(!artifactTaken);
    if (Image* img = Image_Artifact.Get())
        img->color = artifactTaken ? Palette::dimmedPicture : Color::White();

    int marks = static_cast<size_t>(s - 1) < user->missionClear.size() ? user->missionClear[s - 1] : 0;
    int cleared = 0;
    if (GameObject* list = MissionList.Get()) {
        DestroyChildren(list);
        const auto& missions = tables->missionTable.dataArray;
        // Two numbers are at work: j is the mission's place within the stage and picks its mark,
        // while m is its index in the mission table and picks its text. With missionindex {4, 7,
        // 9}, j = 1 shows the text of mission 7 and tests mark 1.
        for (size_t j = 0; j < row.missionindex.size(); ++j) {
            GameObject* go = Instantiate(MissionSlot, &list->transform());
            auto* mission = go ? go->GetComponent<::MissionList>() : nullptr;
            if (!mission) continue;
            int m = row.missionindex[j];
            // An index outside the mission table leaves the description unbound, but the star is
            // still set and counted from the mark.
            if (m >= 0 && static_cast<size_t>(m) < missions.size())
                MissionText::Bind(mission->Label_Description.Get(), missions[static_cast<size_t>(m)]);
            bool done = MissionMarks::IsCleared(marks, static_cast<int>(j));
            if (mission->Image_StarYellow) mission->Image_StarYellow->SetActive(done);
            if (mission->Image_StarWhite) mission->Image_StarWhite->SetActive(!done);
            if (done) ++cleared;
        }
    }

    // Three cleared missions open the quick clear; with two it is shut and a switch left on from
    // the stage before is turned off, so StartButton cannot take the quick path for this stage.
    // Moving between two stages that both allow it keeps the switch as the player left it.
    if (cleared > 2) {
        canQuickClear = true;
    } else {
        canQuickClear = false;
        isQuickClear = false;
        if (Image_ToggleOn) Image_ToggleOn->SetActive(false);
    }
}

// Switching off needs no condition, switching on needs canQuickClear, and a refusal leaves the
// switch off. The picture is then set from isQuickClear in all three cases, so the two cannot
// drift apart.
void StageDetailPopup::ToggleQuickClear() {
    if (isQuickClear) {
        isQuickClear = false;
    } else if (canQuickClear) {
        isQuickClear = true;
    } else {
        ShowRefusal("popup_stagedetail_notenoughstar");
    }
    if (Image_ToggleOn) Image_ToggleOn->SetActive(isQuickClear);
}

void StageDetailPopup::StartButton() {
    MainScene* hub = mainScene.Get();
    UserData* user = userData.Get();
    // started_ turns away a second press after a start, which would otherwise spend again while
    // the jump is under way.
    if (!hub || !user || !tables || !designData || started_) return;
    // An empty string means the start is allowed; otherwise it is the term of the message to show.
    // The check stands before the branch, so normal starts and quick clears both pass it.
    std::string refusal = StageSelectionRule::StartRefusal(*user, designData->inventorySize);
    if (!refusal.empty()) {
        ShowRefusal(refusal);
        return;
    }

    if (!isQuickClear) {
        // One start per popup: the jump has begun and the popup is on its way out.
        RuleResult<> spent = ActionPointRule::Spend(*user);
        // A failed spend returns before started_ is set, so the popup stays usable and the button
        // can be pressed again.
        if (!spent) return;
        started_ = true;
        user->UpdateServerData(spent.changed);
        // The battle plays the stored choice: store the stage shown here, as the quick clear pays it. A
        // stored stage the hub turned down (one past the last stage, a store older than the account's
        // progress) would otherwise open a stage the player never chose.
        StageChoice::Write(hub->EnterStage());
        hub->StageStart();
        Close();
        return;
    }

    // started_ stays false and the popup stays open here, so the player can quick-clear again; a
    // further press goes through StartRefusal anew. A failed result returns before the notice, the
    // level-up check and the server update.
    StageSelectionRule::QuickCleared paid = StageSelectionRule::QuickClear(*user, *tables, hub->EnterStage());
    if (!paid) return;
    RewardNotice::ShowSmall(*hub, "phrase_quickclearcomplete",
                            {{RewardEntry::Kind::Gold, std::to_string(paid.gold)}});
    hub->UserLevelupChecker();
    user->UpdateServerData(paid.changed);
    HubHooks::Rechecks();
}

// Shrinks the popup to nothing without deactivating it. OnDisable is therefore not reached from
// here, and the hub's bars do not come back while the stage starts.
void StageDetailPopup::Close() {
    transform().SetLocalScale({0, 0, 0});
}

namespace {

Template MakeStageSlot() {
    return Template{
        "StageSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {128, 168};
            // The root only catches the press; the gold frame shows as a rim around the card while chosen.
            auto* hit = root.AddComponent<Image>();
            hit->color = Color::Clear();
            auto* slot = root.AddComponent<StageSlot>();
            slot->Button_StageSlot = root.AddComponent<Button>();

            // The frame is made before the card, which covers its middle. At 128 by 168 against
            // 116 by 156 it leaves a rim of 6 units on each side, so both sizes must change
            // together.
            Image* frame = UiFactory::CreateImage(&root.transform(), "SelectedFrame", {128, 168},
                                                  Palette::gold, UiFactory::RoundedSprite({128, 168}));
            frame->raycastTarget = false;
            frame->gameObject()->SetActive(false);
            slot->SelectedFrame = frame->gameObject();
            Image* card = UiFactory::CreateImage(&root.transform(), "Card", {116, 156}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({116, 156}, 16));
            card->raycastTarget = false;

            slot->Label_Stage =
                HubUi::Text(&root.transform(), "Label_Stage", "", Theme::kTextHeadline, {0, -18}, {120, 80});
            // The row gets no stars here; the layout group centres what is added to it later.
            // StageListUpdate hides it as a whole on the locked slot.
            GameObject* stars = GameObject::Create("MissionClearProceed", &root.transform());
            auto* starsRect = stars->AddComponent<RectTransform>();
            starsRect->sizeDelta = {120, 36};
            starsRect->SetAnchoredPosition({0, 50});
            auto* layout = stars->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 2;
            layout->childAlignment = Alignment::MiddleCenter;
            slot->MissionClearProceed = stars;

            Image* lock = HubUi::MakeIcon(&root.transform(), "Image_Lock", HubUi::Icon::Lock, 56, {0, 0});
            // The shackle is a child of the lock, so hiding or showing Image_Lock takes both
            // along.
            Image* shackle =
                UiFactory::CreateImage(&lock->transform(), "Shackle", {36, 36}, Palette::textMuted,
                                       MakeShapeSprite("Shackle", SpriteShape::Ring));
            shackle->rectTransform()->SetAnchoredPosition({0, -30});
            shackle->raycastTarget = false;
            lock->gameObject()->SetActive(false);
            slot->Image_Lock = lock->gameObject();
        }};
}

Template MakeMissionSlot() {
    return Template{"MissionSlot", [](GameObject& root) {
                        auto* rect = root.AddComponent<RectTransform>();
                        rect->sizeDelta = {600, 76};
                        auto* bg = root.AddComponent<Image>();
                        bg->sprite = UiFactory::RoundedSprite({600, 76}, 16);
                        bg->color = Palette::panelLight;
                        bg->raycastTarget = false;
                        auto* row = root.AddComponent<MissionList>();
                        Image* yellow =
                            UiFactory::CreateImage(&root.transform(), "Image_StarYellow", {48, 48},
                                                   Palette::gold, MakeShapeSprite("Star", SpriteShape::Star));
                        // Both stars share one place, and StageDataUpdate shows exactly one of
                        // them: yellow for a cleared mission, white for an open one. Moving one
                        // means moving the other.
                        yellow->rectTransform()->SetAnchoredPosition({-256, 0});
                        yellow->raycastTarget = false;
                        Image* white = UiFactory::CreateImage(&root.transform(), "Image_StarWhite", {48, 48},
                                                              Palette::starUnlit,
                                                              MakeShapeSprite("Star", SpriteShape::Star));
                        white->rectTransform()->SetAnchoredPosition({-256, 0});
                        white->raycastTarget = false;
                        row->Image_StarYellow = yellow->gameObject();
                        row->Image_StarWhite = white->gameObject();
                        row->Label_Description =
                            HubUi::Text(&root.transform(), "Label_Description", "", Theme::kTextBody, {30, 0},
                                        {480, 70}, Palette::text, FontWeight::Regular, Alignment::MiddleLeft);
                    }};
}

}  // namespace

Template StageDetailPopup::Template() {
    return engine::Template{
        "StageDetailPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<StageDetailPopup>();
            // The slot templates are stored on the popup while it is built because Start, which
            // runs later, instantiates them.
            popup->StageSlot = MakeStageSlot();
            popup->MissionSlot = MakeMissionSlot();
            PopupCard card = PopupCard::On(root, {664, 1040}, PopupCard::Backdrop::Hides);
            // Moved down by 10, the card of height 1040 has its top at 10 - 520 = -510 from the
            // canvas centre. ShowRefusal places its message in the strip above, so a new size or
            // place here affects that too.
            card.At({0, 10});
            Transform* p = card.panel();

            LocalizedText::Bind(HubUi::Text(p, "Label_Title", "", Theme::kTextLarge, {-150, -470}, {300, 60},
                                            Palette::textMuted),
                                "popup_stagedetail_title");
            popup->Label_Stage = HubUi::Text(p, "Label_Stage", "", Theme::kTextDisplay, {40, -470}, {200, 90},
                                             Palette::gold, FontWeight::ExtraBold, Alignment::MiddleLeft);
            card.Close({262, -470});

            // The stage list.
            ScrollView* scroll = UiFactory::CreateScrollView(p, "StageScroll", {624, 190}, false, 12);
            scroll->GetComponent<RectTransform>()->SetAnchoredPosition({0, -330});
            popup->StageScroll = scroll;
            // The slots go straight into the scroll view's content, the same object Start measures
            // them against.
            popup->StageList = scroll->content->gameObject();
            if (auto* layout = scroll->content->GetComponent<HorizontalLayoutGroup>())
                layout->padding = {8, 8, 0, 0};

            // Distance, gold reward and the stage artifact.
            Image* info = UiFactory::CreateImage(p, "Info", {624, 170}, Palette::backgroundDeep,
                                                 UiFactory::RoundedSprite({624, 170}));
            info->rectTransform()->SetAnchoredPosition({0, -135});
            info->raycastTarget = false;
            Transform* i = &info->transform();
            LocalizedText::Bind(HubUi::Text(i, "Caption_Distance", "", Theme::kTextCaption, {-206, -50},
                                            {190, 34}, Palette::textMuted, FontWeight::Regular),
                                "popup_stagedetail_distance");
            HubUi::MakeIcon(i, "Icon_Distance", HubUi::Icon::Flag, 40, {-266, 10});
            popup->Label_Distance =
                HubUi::Text(i, "Label_Distance", "", Theme::kTextLarge, {-166, 10}, {130, 50}, Palette::text,
                            FontWeight::Bold, Alignment::MiddleLeft);
            popup->Label_Distance->wrap = false;  // "20.15 M" stays on one line, smaller when it must
            popup->Label_Distance->overflow = Label::Overflow::Shrink;
            LocalizedText::Bind(HubUi::Text(i, "Caption_Gold", "", Theme::kTextCaption, {0, -50}, {190, 34},
                                            Palette::textMuted, FontWeight::Regular),
                                "popup_stagedetail_goldreward");
            HubUi::MakeIcon(i, "Icon_Gold", HubUi::Icon::Gold, 52, {-56, 10});
            popup->Label_GoldReward =
                HubUi::Text(i, "Label_GoldReward", "", Theme::kTextLarge, {44, 10}, {130, 50}, Palette::gold,
                            FontWeight::Bold, Alignment::MiddleLeft);
            popup->Label_ArtifactReward = LocalizedText::Bind(
                HubUi::Text(i, "Label_ArtifactReward", "", Theme::kTextCaption, {210, -50}, {190, 34},
                            Palette::textMuted, FontWeight::Regular),
                "popup_stagedetail_artifact");
            // The glow is made before the picture, on the same spot, so it lies behind it; 96
            // against 60 leaves 18 units of glow around. Once the artifact is taken,
            // StageDataUpdate hides the glow and dims the picture.
            Image* shining =
                UiFactory::CreateImage(i, "ArtifactShining", {96, 96}, Palette::gold.WithAlpha(0.45f),
                                       MakeShapeSprite("Glow", SpriteShape::Star));
            shining->rectTransform()->SetAnchoredPosition({210, 14});
            shining->raycastTarget = false;
            popup->ArtifactShining = shining->gameObject();
            Image* artifact = UiFactory::CreateImage(
                i, "Image_Artifact", {60, 60}, Color::White(),
                MakeShapeSprite("ArtifactBox", SpriteShape::Diamond, Palette::artifactShape));
            artifact->rectTransform()->SetAnchoredPosition({210, 14});
            artifact->raycastTarget = false;
            popup->Image_Artifact = artifact;

            GameObject* monsters = GameObject::Create("MonsterList", p);
            monsters->AddComponent<RectTransform>()->sizeDelta = {0, 0};
            popup->MonsterList = monsters;

            // Missions.
            LocalizedText::Bind(
                HubUi::Text(p, "Caption_Mission", "", Theme::kTextBody, {-200, -10}, {220, 50}, Palette::text,
                            FontWeight::Bold, Alignment::MiddleLeft),
                "popup_stagedetail_mission");
            RectTransform* missions = UiFactory::CreateRect(p, "MissionList", {600, 260}, {0, 150});
            auto* missionLayout = missions->gameObject()->AddComponent<VerticalLayoutGroup>();
            // Three rows of 76 with two gaps of 10 take 248 of the list's 260 units; a fourth
            // would run past it.
            missionLayout->spacing = 10;
            missionLayout->childAlignment = Alignment::UpperCenter;
            popup->MissionList = missions->gameObject();

            // The quick-clear switch and the start button.
            Button* toggle =
                UiFactory::CreateTextButton(p, "Button_QuickClear", "", {260, 96}, Palette::panelLight);
            toggle->GetComponent<RectTransform>()->SetAnchoredPosition({-170, 410});
            Image* box =
                UiFactory::CreateImage(&toggle->transform(), "Box", {48, 48}, Palette::backgroundDeep,
                                       UiFactory::RoundedSprite({48, 48}, 10));
            box->rectTransform()->SetAnchoredPosition({-90, 0});
            box->raycastTarget = false;
            Image* on = UiFactory::CreateImage(&box->transform(), "Image_ToggleOn", {32, 32},
                                               Palette::confirm, UiFactory::RoundedSprite({32, 32}, 6));
            on->raycastTarget = false;
            on->gameObject()->SetActive(false);
            popup->Image_ToggleOn = on->gameObject();
            if (Label* l = toggle->gameObject()->GetComponentInChildren<Label>(true)) {
                LocalizedText::Bind(l, "popup_stagedetail_quickclear");
                l->fontSize = Theme::kTextSmall;
                // The box ends 64 units from the button's left edge (130 - 90 + 24), so an inset
                // of 70 keeps the caption clear of it.
                l->rectTransform()->Stretch(70, 6, 8, 6);
            }
            Ref<StageDetailPopup> ref(popup);
            toggle->onClick.AddListener([ref] {
                if (StageDetailPopup* s = ref.Get()) s->ToggleQuickClear();
            });

            Button* start = UiFactory::CreateTextButton(p, "Button_Start", "", {320, 110}, Palette::confirm);
            start->GetComponent<RectTransform>()->SetAnchoredPosition({140, 410});
            if (Label* l = start->gameObject()->GetComponentInChildren<Label>(true)) {
                LocalizedText::Bind(l, "popup_stagedetail_start");
                l->fontSize = Theme::kTextTitle;
                l->weight = FontWeight::ExtraBold;
                l->rectTransform()->Stretch(12, 6, 80, 6);
            }
            HubUi::MakeIcon(&start->transform(), "Icon_Cost", HubUi::Icon::ActionPoint, 42, {96, 0});
            // The cost is fixed text and is not read from ActionPointRule, so a change of the
            // price there has to be made here as well.
            HubUi::Text(&start->transform(), "Label_Cost", "1", Theme::kTextBody, {130, 0}, {40, 40});
            start->onClick.AddListener([ref] {
                if (StageDetailPopup* s = ref.Get()) s->StartButton();
            });
            popup->Button_Start = start;

            card.ScaleIn();
        }};
}
