/*
 * Runs the merge screen on top of a `selection` that ArtifactMergeRule fills, edits and finally
 * spends. Clicks on candidates, chosen materials and the two buttons go to the rule first, and the
 * screen is then redrawn from the selection, so the slots on show hold no state that matters.
 * Opening a grade tab starts a new selection; a successful merge does the same, because the old
 * one names copies that are spent. The slots are borrowed from a pool shared with the character
 * screen and have to be returned before each redraw and before the popup goes away.
 */
#include "progression/ArtifactMergePopup.h"

#include "common/ArtifactSlot.h"
#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "progression/CharacterPopup.h"
#include "progression/ProgressionUi.h"

using namespace engine;

namespace {

// Finds the character screen's component through the hub, giving null if the hub, the object or
// the component is missing, so callers need a single test.
CharacterPopup* Screen(MainScene* hub) {
    GameObject* o = hub ? hub->CharacterPopup.Get() : nullptr;
    return o ? o->GetComponent<CharacterPopup>() : nullptr;
}

}  // namespace

// OnEnable already reads mainScene, so these lookups belong here and not in Start.
void ArtifactMergePopup::Awake() {
    userData = UserData::Instance();
    designData = DesignData::Instance();
    artifactTable = DesignData::Tables();
    mainScene = MainScene::Instance();
}

void ArtifactMergePopup::Start() {
    ArtifactMergePopupDataUpdate(selectedGrade);
}

void ArtifactMergePopup::OnEnable() {
    if (CharacterPopup* screen = Screen(mainScene.Get()))
        if (screen->CharacterPopupObject) screen->CharacterPopupObject->SetActive(false);
}

void ArtifactMergePopup::OnDisable() {
    // Leaves everything alone during an unload, and also when the object is already being
    // destroyed, so the work below is not done on the way out.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    MainScene* hub = mainScene.Get();
    CharacterPopup* screen = Screen(hub);
    // The panel is given back only if the character screen itself is still showing; if that was
    // closed as well, there is nothing to redraw. A non-null screen also means a non-null hub,
    // which is why hub is used below without a test.
    if (screen && screen->gameObject()->activeSelf()) {
        if (screen->CharacterPopupObject) screen->CharacterPopupObject->SetActive(true);
        if (hub->SimpleTop) hub->SimpleTop->SetActive(true);
        // The order matters: this popup's slots go back to the pool first, then the character
        // screen returns its own and fills its lists again. Slots still lying under this popup
        // would otherwise be caught up in the Destroy below.
        SetArtifactSlotPooling();
        screen->SetArtifactSlotPooling();
        screen->ArtifactUseSlotRefresh();
        screen->ArtifactInventoryRefresh();
    }
    // Hiding is closing: the choice of materials is dropped with the object, and the next opening
    // starts from a new instance.
    Destroy(gameObject());
}

// Takes a text key, not a finished text; the refusals returned by the rule are such keys. Without
// a hub the message is dropped.
void ArtifactMergePopup::Splash(const std::string& term) {
    if (MainScene* hub = mainScene.Get())
        hub->ShowSplashMessage_Outgame_Large(LocManager::Instance()->Translate(term));
}

// Opens a grade tab from the current inventory. Any materials chosen so far are forgotten, which
// makes this the way to start over too: MergeArtifact calls it after a merge and when the
// selection has gone stale.
void ArtifactMergePopup::ArtifactMergePopupDataUpdate(int grade) {
    UserData* user = userData.Get();
    if (!user || !artifactTable) return;
    MergeGradeNotiRefresh();
    selection = ArtifactMergeRule::Open(user->artifact_Inventory, *artifactTable, grade);
    selectedGrade = grade;
    Redraw();
    ResourceManager* res = ResourceManager::Instance();
    // Grades count from 1 and the sprite list from 0. For grade 3 the four materials take sprite
    // 2, the one for grade 3, and the result place below takes sprite 3, the one for grade 4. The
    // result badge thus shows the grade aimed at, although a merge can also end in the same grade.
    for (auto& image : Image_MaterialGrade)
        if (image && res) image->sprite = ResourceManager::At(res->Grade, grade - 1);
    if (Image_ResultGrade && res) Image_ResultGrade->sprite = ResourceManager::At(res->Grade, grade);
}

void ArtifactMergePopup::MergeGradeNotiRefresh() {
    UserData* user = userData.Get();
    if (!user || !artifactTable) return;
    auto dots = ArtifactMergeRule::GradeDots(user->artifact_Inventory, *artifactTable);
    // Entry k belongs to the tab of grade k + 1. The same k indexes both lists, so the rule must
    // not return more flags than there are tabs in Noti_Grade.
    for (size_t k = 0; k < dots.size(); ++k)
        if (Noti_Grade[k]) Noti_Grade[k]->SetActive(dots[k]);
}

// Returning the slots has to come first: the two refreshes only take slots and add them, so
// without it the previous ones would remain beside the new.
void ArtifactMergePopup::Redraw() {
    SetArtifactSlotPooling();
    MaterialSlotRefresh();
    MaterialInventoryRefresh();
}

// Empties both the chosen row and the candidate list, as both draw on the same pool.
void ArtifactMergePopup::SetArtifactSlotPooling() {
    ArtifactSlot::ReturnAll({SelectedMaterial.Get(), MaterialInventoryList.Get()});
}

void ArtifactMergePopup::MaterialInventoryRefresh() {
    Ref<ArtifactMergePopup> self(this);
    // A click hands over the candidate's value, not its position in the list, so it does not
    // matter that positions shift after each choice, and two equal copies act alike.
    for (int index : selection.candidates)
        ArtifactSlot::Take(MaterialInventoryList.Get(), index, [self, index] {
            if (ArtifactMergePopup* m = self.Get()) m->AddToMergeMaterial(index);
        });
}

void ArtifactMergePopup::MaterialSlotRefresh() {
    Ref<ArtifactMergePopup> self(this);
    // Bounded by both lists, so a selection longer than the row of places would draw just the
    // first four.
    for (size_t i = 0; i < selection.materials.size() && i < MergeMaterialSlot.size(); ++i) {
        int index = selection.materials[i];
        ArtifactSlot* slot = ArtifactSlot::Take(SelectedMaterial.Get(), index, [self, index] {
            if (ArtifactMergePopup* m = self.Get()) m->RemoveFromMergeMaterial(index);
        });
        if (!slot) continue;
        GameObject* place = MergeMaterialSlot[i].Get();
        auto* rect = slot->GetComponent<RectTransform>();
        auto* at = place ? place->GetComponent<RectTransform>() : nullptr;
        // The slot is a child of SelectedMaterial, not of the place it appears on.
        // SelectedMaterial has the size of the card, so with centre anchors the place's position
        // can be copied as it is: the second material lands at (-80, -420).
        if (rect && at) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(at->anchoredPosition());
        }
        Tweens::Scale(slot->transform(), 0.75f, 0.2f);
    }
}

// An empty answer from the rule means the material was taken. On a refusal the message is shown
// and the slots stay as they are.
void ArtifactMergePopup::AddToMergeMaterial(int index) {
    std::string refusal = ArtifactMergeRule::Add(selection, index);
    if (!refusal.empty()) {
        Splash(refusal);
        return;
    }
    Redraw();
}

void ArtifactMergePopup::RemoveFromMergeMaterial(int index) {
    if (ArtifactMergeRule::Remove(selection, index)) Redraw();
}

// Redraws whether or not the rule refuses, so the screen matches whatever Auto left in the
// selection, and then tells the reason.
void ArtifactMergePopup::SetAutoMaterial() {
    std::string refusal = ArtifactMergeRule::Auto(selection);
    Redraw();
    if (!refusal.empty()) Splash(refusal);
}

// Ends in one of three ways: a refusal with a message, which keeps the selection for the player to
// correct; a failure without one, which reopens the tab; or a merge, which hands over an artifact
// whether or not the grade was raised.
void ArtifactMergePopup::MergeArtifact() {
    UserData* user = userData.Get();
    MainScene* hub = mainScene.Get();
    if (!user || !artifactTable || !designData) return;
    std::string refusal;
    ArtifactMergeRule::Result result = ArtifactMergeRule::Merge(
        *user, *artifactTable, selection, designData->mergeProbability, engine::Random::Global(), &refusal);
    if (!result) {
        if (!refusal.empty()) {
            Splash(refusal);
        } else {
            // The materials no longer match the inventory: start the tab again from what is there.
            ArtifactMergePopupDataUpdate(selectedGrade);
        }
        return;
    }
    resultGrade = result.grade;
    // Comes right after the merge so that the spent materials leave the selection and a second
    // press cannot offer them again. It also brings the grade dots up to date with the new
    // inventory.
    ArtifactMergePopupDataUpdate(selectedGrade);
    user->UpdateServerData(result.changed);
    if (hub) {
        RewardEntry entry;
        entry.kind = RewardEntry::Kind::Artifact;
        entry.count = "1";
        entry.artifact = result.artifact;
        entry.first = result.wasNew;
        // The "fail" text still comes with an artifact. Four materials of grade 2 give one of
        // grade 3 with the success text, or one of grade 2 with the other.
        RewardNotice::ShowSmall(*hub, result.raised ? "phrase_merge_success" : "phrase_merge_fail", {entry});
    }
    // A change to the book goes out as a second update of its own, and is skipped when the merge
    // left the book as it was.
    if (!result.bookChanged.empty()) user->UpdateServerData(result.bookChanged);
    HubHooks::Rechecks();
}

Template ArtifactMergePopup::Template() {
    return engine::Template{
        "ArtifactMergePopup", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            auto* popup = root.AddComponent<ArtifactMergePopup>();
            Ref<ArtifactMergePopup> ref(popup);
            PopupCard card = PopupCard::On(root, {690, 1150}, PopupCard::Backdrop::Blocks);
            // Positions on the card are measured from its centre with y growing downwards: the
            // title at -515 is at the top, the tabs at 70 just below the middle, the candidates at
            // 345 at the bottom.
            card.At({0, 50});
            Transform* p = card.panel();
            card.Title("popup_merge_title", Theme::kTextTitle, {0, -515}, {400, 64});
            card.Close({286, -515});

            // Four material places, the arrow and the result place.
            const float xs[] = {-240, -80, 80, 240};
            // Fills the arrays from left to right, the order in which MaterialSlotRefresh places
            // the chosen materials. The places take no raycasts, being only a background for the
            // slots.
            for (int i = 0; i < 4; ++i) {
                Image* place =
                    UiFactory::CreateImage(p, "MergeMaterialSlot", {100, 100}, Palette::backgroundDeep,
                                           UiFactory::RoundedSprite({100, 100}, 16));
                place->rectTransform()->SetAnchoredPosition({xs[i], -420});
                place->raycastTarget = false;
                popup->MergeMaterialSlot[size_t(i)] = place->gameObject();
                Image* grade = UiFactory::CreateImage(p, "Image_MaterialGrade", {60, 32}, Color::White());
                grade->rectTransform()->SetAnchoredPosition({xs[i], -348});
                grade->raycastTarget = false;
                popup->Image_MaterialGrade[size_t(i)] = grade;
            }
            Image* arrow = UiFactory::CreateImage(p, "Arrow", {60, 44}, Palette::gold,
                                                  MakeShapeSprite("Arrow", SpriteShape::Triangle));
            arrow->rectTransform()->SetAnchoredPosition({0, -300});
            arrow->transform().SetLocalEulerAngles({0, 0, 180});
            arrow->raycastTarget = false;
            Image* result = UiFactory::CreateImage(p, "ResultPlace", {130, 130}, Palette::backgroundDeep,
                                                   UiFactory::RoundedSprite({130, 130}, 18));
            result->rectTransform()->SetAnchoredPosition({0, -210});
            result->raycastTarget = false;
            HubUi::Text(&result->transform(), "Question", "?", Theme::kTextHeadline, {0, 0}, {120, 120},
                        Palette::textMuted, FontWeight::ExtraBold);
            Image* resultGrade = UiFactory::CreateImage(p, "Image_ResultGrade", {60, 32}, Color::White());
            resultGrade->rectTransform()->SetAnchoredPosition({0, -124});
            resultGrade->raycastTarget = false;
            popup->Image_ResultGrade = resultGrade;
            // Made after the places, so that the chosen slots lie over them, and as large as the
            // card, so that MaterialSlotRefresh can reuse the places' positions.
            RectTransform* chosen = UiFactory::CreateRect(p, "SelectedMaterial", {690, 1150});
            popup->SelectedMaterial = chosen->gameObject();

            Button* autoButton = LocalizedText::Bind(
                UiFactory::CreateTextButton(p, "Button_Auto", "", {250, 96}, Palette::panelLight,
                                            [ref] {
                                                if (ArtifactMergePopup* m = ref.Get()) m->SetAutoMaterial();
                                            }),
                "button_automaterial");
            autoButton->GetComponent<RectTransform>()->SetAnchoredPosition({-150, -40});
            Button* merge = LocalizedText::Bind(
                UiFactory::CreateTextButton(p, "Button_Merge", "", {250, 96}, Palette::confirm,
                                            [ref] {
                                                if (ArtifactMergePopup* m = ref.Get()) m->MergeArtifact();
                                            }),
                "button_merge");
            merge->GetComponent<RectTransform>()->SetAnchoredPosition({150, -40});

            // The grade tabs, each with its red dot.
            for (int g = 1; g <= 5; ++g) {
                Button* tab = UiFactory::CreateTextButton(p, "Button_Grade" + std::to_string(g), "",
                                                          {116, 88}, Palette::panelLight, [ref, g] {
                                                              if (ArtifactMergePopup* m = ref.Get())
                                                                  m->ArtifactMergePopupDataUpdate(g);
                                                          });
                // Spreads five tabs evenly about the centre: grade 1 at -256, grade 3 at 0, grade
                // 5 at 256. With a step of 128 and a width of 116, a gap of 12 remains between
                // neighbours.
                tab->GetComponent<RectTransform>()->SetAnchoredPosition({-256.f + 128.f * (g - 1), 70});
                ResourceManager* res = ResourceManager::Instance();
                Image* badge = UiFactory::CreateImage(&tab->transform(), "Grade", {66, 40}, Color::White(),
                                                      res ? ResourceManager::At(res->Grade, g - 1) : nullptr);
                badge->raycastTarget = false;
                if (Image* img = tab->GetComponent<Image>()) img->color = ColorManager::GradeColor(g);
                Image* dot =
                    UiFactory::CreateImage(&tab->transform(), "Noti_Grade" + std::to_string(g), {26, 26},
                                           Palette::danger, MakeShapeSprite("Dot", SpriteShape::Circle));
                dot->rectTransform()->SetAnchoredPosition({48, -34});
                dot->raycastTarget = false;
                // Dots start hidden and are switched by MergeGradeNotiRefresh, which finds the dot
                // of grade g at index g - 1.
                dot->gameObject()->SetActive(false);
                popup->Noti_Grade[size_t(g - 1)] = dot->gameObject();
            }

            // The candidates.
            popup->MaterialInventoryList = ProgressionUi::Grid(p, "MaterialScroll", "MaterialInventoryList",
                                                               {660, 440}, {0, 345}, 116, 12, 8)
                                               .list;
        }};
}
