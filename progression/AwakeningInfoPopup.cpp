/*
 * Builds a titled card with one fixed, localized text and removes itself once hidden; it holds no
 * state.
 */
#include "progression/AwakeningInfoPopup.h"

#include "common/PopupCard.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "progression/ProgressionUi.h"

using namespace engine;

void AwakeningInfoPopup::OnDisable() {
    // Skips the request when the engine is unloading or the object is already being destroyed.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template AwakeningInfoPopup::Template() {
    return engine::Template{
        "AwakeningInfoPopup", [](GameObject& root) {
            root.AddComponent<AwakeningInfoPopup>();
            Image* card = PopupCard::Titled(root, "popup_awakeninginfo_title", {600, 640}).card;
            // Bound while the card is built, since the text needs no user data.
            LocalizedText::Bind(HubUi::Text(&card->transform(), "Label_Info", "", Theme::kTextBody, {0, 40},
                                            {520, 480}, Palette::text, FontWeight::Regular),
                                "popup_awakeninginfo_text");
        }};
}
