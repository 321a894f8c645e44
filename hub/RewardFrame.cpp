/*
 * Builds the large reward notice and runs its life: it sounds on appearing, takes its entries at a
 * steady beat and destroys itself once hidden. Template sets up the hierarchy and fills the
 * frame's references; a caller then sets the title and hands its entry functions to AddOneAtATime.
 * The close button only hides the card, and OnDisable turns that into destruction.
 */
#include "hub/RewardFrame.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "hub/MainScene.h"
#include "hub/RewardSlotLayout.h"

using namespace engine;

void RewardFrame::Awake() {
    mainScene = MainScene::Instance();
}

void RewardFrame::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("PopupOpen");
}

void RewardFrame::OnDisable() {
    // Being disabled by an unload or by a destruction already under way needs no second Destroy.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

void RewardFrame::AddOneAtATime(std::vector<std::function<void()>> adds) {
    if (adds.empty()) return;
    StartRoutine(AddRoutine(std::move(adds)));
}

// The functions are taken by value, so the routine owns them across its waits.
Routine RewardFrame::AddRoutine(std::vector<std::function<void()>> adds) {
    for (size_t i = 0; i < adds.size(); ++i) {
        // The first entry does not wait; with three entries, the others follow about 0.12 and 0.24
        // seconds after it.
        if (i > 0) co_await WaitSeconds(kEntryBeat);
        adds[i]();
    }
}

Template RewardFrame::Template() {
    return engine::Template{
        "RewardFrame", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* frame = root.AddComponent<RewardFrame>();
            PopupCard popupCard = PopupCard::On(root, {640, 760});
            Transform* c = popupCard.panel();
            // Heights from the centre of the 760 high card: the title bar spans -360 to -270, the
            // entries -250 to 240 and the button 271 to 359. The card ends at 380, so a taller
            // part needs the others moved.
            Image* glow = UiFactory::CreateImage(c, "Decoration", {600, 90}, Palette::gold.WithAlpha(0.25f),
                                                 UiFactory::RoundedSprite({600, 90}));
            glow->rectTransform()->SetAnchoredPosition({0, -315});
            glow->raycastTarget = false;
            frame->Decoration = glow->gameObject();
            frame->Label_Name = HubUi::Text(&glow->transform(), "Label_Name", "", Theme::kTextLarge, {0, 0},
                                            {580, 70}, Palette::gold, FontWeight::ExtraBold);
            // Between the title bar and the button.
            RectTransform* slots = UiFactory::CreateRect(c, "RewardSlot", {600, 490}, {0, -5});
            slots->gameObject()->AddComponent<RewardSlotLayout>()->spacing = 12;
            frame->RewardSlot = slots->gameObject();
            Button* ok = UiFactory::CreateTextButton(c, "Button_Close", "OK", {220, 88}, Palette::confirm,
                                                     popupCard.hide);
            ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 315});
            popupCard.ScaleIn();
        }};
}
