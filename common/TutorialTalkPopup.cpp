/*
 * Builds the talk box and ties its life to its visibility. The confirm button carries the card's
 * hide action, and once the object is disabled OnDisable destroys it, so each talk needs a new
 * instance from the template. The text label starts empty and is left for the opener to fill.
 */
#include "common/TutorialTalkPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void TutorialTalkPopup::OnEnable() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayFX("PopupOpen");
}

void TutorialTalkPopup::OnDisable() {
    // Disabling also happens while the engine unloads or when the object is already being
    // destroyed. Returning here avoids asking for a second destruction in those cases.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template TutorialTalkPopup::Template() {
    return engine::Template{
        "TutorialTalkPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<TutorialTalkPopup>();
            // The dim backdrop swallows presses meant for the game behind the talk.
            PopupCard card = PopupCard::On(root, {660, 300}, PopupCard::Backdrop::Blocks);
            card.At({0, 400});
            Transform* c = card.panel();
            popup->Label_Talk = HubUi::Text(c, "Label_Talk", "", Theme::kTextBody, {0, -40}, {600, 160},
                                            Palette::text, FontWeight::Bold);
            // The button is created with no text because the binding supplies it from the term.
            Button* ok = LocalizedText::Bind(
                UiFactory::CreateTextButton(c, "Button_Confirm", "", {240, 84}, Palette::confirm, card.hide),
                "word_confirm");
            ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 90});
            popup->Button_Confirm = ok;
        }};
}
