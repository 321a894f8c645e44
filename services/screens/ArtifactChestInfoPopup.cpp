/*
 * Builds a titled card with a close control and one localized paragraph, and destroys the whole
 * popup object as soon as it is disabled.
 */
#include "services/screens/ArtifactChestInfoPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void ArtifactChestInfoPopup::OnDisable() {
    // When the engine unloads or the object is already being destroyed, the object is going away
    // anyway, so Destroy must not be called on it from here.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template ArtifactChestInfoPopup::Template() {
    return engine::Template{
        "ArtifactChestInfo", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            root.AddComponent<ArtifactChestInfoPopup>();
            PopupCard popupCard = PopupCard::On(root, {580, 420});
            Transform* c = popupCard.panel();
            popupCard.Title("popup_artifactchestinfo_title", Theme::kTextLarge, {0, -160}, {440, 60});
            popupCard.Close({232, -162});
            Label* text = LocalizedText::Bind(HubUi::Text(c, "Label_Content", "", Theme::kTextBody, {0, 30},
                                                          {500, 240}, Palette::text, FontWeight::Regular),
                                              "popup_artifactchestinfo_content");
            // The content is a paragraph in a box 500 wide, so it has to break into lines.
            text->wrap = true;
        }};
}
