/*
 * Builds the customer-support card from two localized texts and a close button, and destroys the
 * popup once it is hidden. The texts are translated while the template runs, so each new instance
 * looks them up again.
 */
#include "hub/CsPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void CsPopup::OnDisable() {
    // A hide during shutdown or destruction must not ask for another Destroy.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

Template CsPopup::Template() {
    return engine::Template{
        "CsPopup", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            root.AddComponent<CsPopup>();
            PopupCard popupCard = PopupCard::On(root, {580, 520});
            Transform* c = &popupCard.card->transform();
            // LocManager has to exist before the popup is instantiated, as loc is used at once.
            LocManager* loc = LocManager::Instance();
            HubUi::Text(c, "Label_Title", loc->Translate("popup_cs_title"), Theme::kTextLarge, {0, -210},
                        {440, 60}, Palette::text, FontWeight::ExtraBold);
            popupCard.Close({232, -212});
            Label* text =
                HubUi::Text(c, "Label_Content", loc->Translate("popup_cs_content"), Theme::kTextBody, {0, 40},
                            {500, 340}, Palette::text, FontWeight::Regular);
            text->wrap = true;
        }};
}
