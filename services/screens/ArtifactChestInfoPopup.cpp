#include "services/screens/ArtifactChestInfoPopup.h"

#include "common/HubUi.h"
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
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template ArtifactChestInfoPopup::Template() {
    return engine::Template{
        "ArtifactChestInfo", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            root.AddComponent<ArtifactChestInfoPopup>();
            HubUi::PopupCard popupCard = HubUi::DismissableCard(root, {580, 420});
            Image* card = popupCard.card;
            auto hide = popupCard.hide;
            Transform* c = &card->transform();
            LocalizedText::Bind(HubUi::Text(c, "Label_Title", "", Theme::kTextLarge, {0, -160}, {440, 60},
                                            Palette::text, FontWeight::ExtraBold),
                                "popup_artifactchestinfo_title");
            Button* close = HubUi::CloseButton(c, hide);
            close->GetComponent<RectTransform>()->SetAnchoredPosition({232, -162});
            Label* text = LocalizedText::Bind(HubUi::Text(c, "Label_Content", "", Theme::kTextBody, {0, 30},
                                                          {500, 240}, Palette::text, FontWeight::Regular),
                                              "popup_artifactchestinfo_content");
            text->wrap = true;
        }};
}
