/*
 * Shows one artifact on a card and lets the player equip or unequip it. ArtifactOwnershipRule
 * tells where the artifact is, which decides the single button on offer; the same rule carries out
 * the move, and the changed data then goes to the server. Either move ends in
 * RefreshCharacterAndClose, which redraws the character screen behind and hides the card. Hiding
 * is what closes it: OnDisable gives the character screen its panel back and destroys the popup.
 */
#include "progression/ArtifactPopup.h"

#include "common/ArtifactSlot.h"
#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "progression/CharacterPopup.h"
#include "rules/ArtifactOwnershipRule.h"

using namespace engine;

void ArtifactPopup::Awake() {
    userData = UserData::Instance();
    artifactTable = DesignData::Tables();
    mainScene = MainScene::Instance();
}

// Draws whatever artifactIndex holds by then, so the opener has to set it, and isShowOnBook,
// before Start runs.
void ArtifactPopup::Start() {
    ArtifactPopupDataUpdate();
}

void ArtifactPopup::OnDisable() {
    // Nothing is given back during an unload or when the object is already being destroyed.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    if (MainScene* hub = mainScene.Get())
        if (GameObject* screen = hub->CharacterPopup.Get(); screen && screen->activeSelf()) {
            if (auto* c = screen->GetComponent<CharacterPopup>())
                if (c->CharacterPopupObject) c->CharacterPopupObject->SetActive(true);
            if (hub->SimpleTop) hub->SimpleTop->SetActive(true);
        }
    Destroy(gameObject());
}

void ArtifactPopup::ArtifactPopupDataUpdate() {
    UserData* user = userData.Get();
    MainScene* hub = mainScene.Get();
    // An index outside the table leaves the card as the template built it, without texts and with
    // its three lower buttons hidden; the card's own close button remains.
    if (!user || !artifactTable || artifactIndex < 0 ||
        size_t(artifactIndex) >= artifactTable->artifactTable.dataArray.size())
        return;
    const ArtifactTableData& row = artifactTable->artifactTable.dataArray[size_t(artifactIndex)];
    if (Label_Name) LocalizedText::Bind(Label_Name, "Artifact/" + row.name);

    if (GameObject* icon = IconSlot.Get()) {
        // Old children go first here and in the description below, so the method can be called
        // again without stacking a second icon or more lines.
        DestroyChildren(icon);
        if (hub && hub->ArtifactSlot)
            if (GameObject* copy = Instantiate(hub->ArtifactSlot, &icon->transform()))
                if (auto* slot = copy->GetComponent<ArtifactSlot>()) slot->artifactIndex = artifactIndex;
    }
    if (GameObject* lines = Description.Get()) {
        DestroyChildren(lines);
        // Only the first number of a list reaches the text: values of {5, 8} put 5 into it, and an
        // empty list puts 0. A term that needs two numbers would need a change here.
        auto line = [&](const engine::Template& t, const std::string& term,
                        const std::vector<float>& values) {
            GameObject* copy = Instantiate(t, &lines->transform());
            if (Label* l = copy ? copy->GetComponent<Label>() : nullptr)
                LocalizedText::Bind(l, "Artifact/" + term,
                                    LocalizedText::Formatted(values.empty() ? 0.f : values[0]));
        };
        line(Label_ArtifactMainType, row.description, row.value);
        line(Label_ArtifactSubType, row.subdecription, row.subvalue);
    }

    auto show = [](const Ref<Button>& b, bool on) {
        if (b) b->gameObject()->SetActive(on);
    };
    // Each case sets all three buttons, not just the one it wants, because they share one position
    // and an earlier draw may have left another one on.
    switch (ArtifactOwnershipRule::Where(*user, artifactIndex)) {
        case ArtifactOwnershipRule::Place::Equipped:
            show(Button_SetUse, false), show(Button_SetInventory, true), show(Button_Confirm, false);
            break;
        case ArtifactOwnershipRule::Place::Inventory:
            show(Button_SetUse, true), show(Button_SetInventory, false), show(Button_Confirm, false);
            break;
        case ArtifactOwnershipRule::Place::None:
            show(Button_SetUse, false), show(Button_SetInventory, false), show(Button_Confirm, true);
            break;
    }
    // Has to come after the switch, as it overrides its choice: opened from the book, the card
    // offers no equip or unequip even for an artifact the player has.
    if (isShowOnBook) ShowConfirmOnly();
}

void ArtifactPopup::ShowConfirmOnly() {
    if (Button_SetUse) Button_SetUse->gameObject()->SetActive(false);
    if (Button_SetInventory) Button_SetInventory->gameObject()->SetActive(false);
    if (Button_Confirm) Button_Confirm->gameObject()->SetActive(true);
}

// Moves the artifact into use. The server update and the rechecks run only if the rule made the
// move, while the redraw and the closing happen either way.
void ArtifactPopup::SetArtifactUse() {
    UserData* user = userData.Get();
    if (!user || !artifactTable) return;
    if (RuleResult<> equipped = ArtifactOwnershipRule::Equip(*user, *artifactTable, artifactIndex)) {
        user->UpdateServerData(equipped.changed);
        HubHooks::Rechecks();
    }
    // A copy already gone (the screen behind was stale) changes nothing; the redraw shows the truth.
    RefreshCharacterAndClose();
}

// The reverse of SetArtifactUse, with the same handling when the rule declines.
void ArtifactPopup::SetArtifactInventory() {
    UserData* user = userData.Get();
    if (!user || !artifactTable) return;
    if (RuleResult<> unequipped = ArtifactOwnershipRule::Unequip(*user, *artifactTable, artifactIndex)) {
        user->UpdateServerData(unequipped.changed);
        HubHooks::Rechecks();
    }
    RefreshCharacterAndClose();
}

// Brings the character screen into line with the new ownership and closes the card. The pooled
// slots are returned before the two lists take slots again, since otherwise the old ones would
// stay among the new.
void ArtifactPopup::RefreshCharacterAndClose() {
    MainScene* hub = mainScene.Get();
    if (hub && hub->CharacterPopup)
        if (auto* screen = hub->CharacterPopup->GetComponent<CharacterPopup>()) {
            screen->SetArtifactSlotPooling();
            screen->ArtifactUseSlotRefresh();
            screen->ArtifactInventoryRefresh();
        }
    if (Temp_PlayerStats* stats = Temp_PlayerStats::Instance()) stats->PlayerStatsUpdate();
    // The screen is looked up a second time so that its base info is redrawn after
    // PlayerStatsUpdate, when the equipped artifacts have been counted in.
    if (hub && hub->CharacterPopup)
        if (auto* screen = hub->CharacterPopup->GetComponent<CharacterPopup>())
            screen->CharacterBaseInfoUpdate();
    // Kept last, because it sets off OnDisable, which shows the character panel again and destroys
    // this popup.
    gameObject()->SetActive(false);
}

Template ArtifactPopup::Template() {
    return engine::Template{
        "ArtifactPopup", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            auto* popup = root.AddComponent<ArtifactPopup>();
            PopupCard popupCard = PopupCard::On(root, {600, 640});
            Transform* p = popupCard.panel();
            popup->Label_Name = HubUi::Text(p, "Label_Name", "", Theme::kTextTitle, {0, -260}, {520, 64},
                                            Palette::text, FontWeight::ExtraBold);
            popupCard.Close({246, -266});
            RectTransform* icon = UiFactory::CreateRect(p, "IconSlot", {140, 140}, {0, -130});
            // The scale also applies to the slot copy put inside, so the 140 unit place shows at
            // 182 units.
            icon->transform().SetLocalScale({1.3f, 1.3f, 1});
            popup->IconSlot = icon->gameObject();
            RectTransform* lines = UiFactory::CreateRect(p, "Description", {520, 160}, {0, 50});
            auto* layout = lines->gameObject()->AddComponent<VerticalLayoutGroup>();
            layout->spacing = 8;
            layout->childAlignment = Alignment::MiddleCenter;
            popup->Description = lines->gameObject();
            // Makes a template, not a label: ArtifactPopupDataUpdate instantiates it at each draw.
            // The colour is captured by value because the inner function runs long after this one
            // has returned.
            auto lineTemplate = [](const char* name, Color color) {
                return engine::Template{name, [color](GameObject& line) {
                                            line.AddComponent<RectTransform>()->sizeDelta = {520, 56};
                                            auto* l = line.AddComponent<Label>();
                                            l->fontSize = Theme::kTextBody;
                                            l->color = color;
                                            l->alignment = Alignment::MiddleCenter;
                                        }};
            };
            popup->Label_ArtifactMainType = lineTemplate("Label_ArtifactMainType", Palette::gold);
            popup->Label_ArtifactSubType = lineTemplate("Label_ArtifactSubType", Palette::textMuted);

            Ref<ArtifactPopup> ref(popup);
            // Builds the three buttons alike and at the same position, which is why no more than
            // one of them may be visible at a time.
            auto button = [&](const char* name, const char* term, Color color, std::function<void()> fn) {
                Button* b = LocalizedText::Bind(
                    UiFactory::CreateTextButton(p, name, "", {300, 100}, color, std::move(fn)), term);
                b->GetComponent<RectTransform>()->SetAnchoredPosition({0, 240});
                if (Label* l = b->gameObject()->GetComponentInChildren<Label>(true)) {
                    l->fontSize = Theme::kTextLarge;
                    l->weight = FontWeight::ExtraBold;
                }
                return b;
            };
            popup->Button_SetUse = button("Button_SetUse", "button_equip", Palette::confirm, [ref] {
                if (ArtifactPopup* a = ref.Get()) a->SetArtifactUse();
            });
            popup->Button_SetInventory =
                button("Button_SetInventory", "button_unequip", Palette::danger, [ref] {
                    if (ArtifactPopup* a = ref.Get()) a->SetArtifactInventory();
                });
            // Uses the card's own hide action, so confirming changes nothing about the artifact.
            popup->Button_Confirm =
                button("Button_Confirm", "button_confirm", Palette::panelLight, popupCard.hide);
            // All three stay hidden until the first draw knows where the artifact is; until then
            // they would lie on top of each other.
            for (auto* b :
                 {popup->Button_SetUse.Get(), popup->Button_SetInventory.Get(), popup->Button_Confirm.Get()})
                b->gameObject()->SetActive(false);
            popupCard.ScaleIn();
        }};
}
