/*
 * Builds the small reward notice and handles its appearance and its end: enabling it plays the
 * sound, and hiding it through the card leads to OnDisable, which destroys the object. Template
 * fills the references through which a caller sets the title and adds entries.
 */
#include "hub/RewardFrame_Small.h"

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

void RewardFrame_Small::Awake() {
    mainScene = MainScene::Instance();
}

void RewardFrame_Small::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("PopupOpen");
}

void RewardFrame_Small::OnDisable() {
    // Only a plain hide should destroy the notice; in these two cases the object is going away
    // already.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template RewardFrame_Small::Template() {
    return engine::Template{
        "RewardFrame_Small", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* frame = root.AddComponent<RewardFrame_Small>();
            PopupCard popupCard = PopupCard::On(root, {560, 430});
            Transform* c = popupCard.panel();
            // Heights from the centre of the 430 high card: the title spans -195 to -125, the
            // entries -90 to 110 and the button 116 to 204, with the card's edge at 215.
            frame->Label_Name = HubUi::Text(c, "Label_Name", "", Theme::kTextLarge, {0, -160}, {500, 70},
                                            Palette::gold, FontWeight::ExtraBold);
            RectTransform* slots = UiFactory::CreateRect(c, "RewardSlot", {520, 200}, {0, 10});
            slots->gameObject()->AddComponent<RewardSlotLayout>()->spacing = 24;
            frame->RewardSlot = slots->gameObject();
            Button* ok = UiFactory::CreateTextButton(c, "Button_Close", "OK", {220, 88}, Palette::confirm,
                                                     popupCard.hide);
            ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 160});
            popupCard.ScaleIn();
        }};
}
