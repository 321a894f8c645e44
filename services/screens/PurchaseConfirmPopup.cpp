/*
 * Builds the purchase card and removes it again. Template creates the picture, the texts and the
 * buy button and stores them in the component's references, because the product's data is not
 * known here. Hide only deactivates the object; OnDisable then destroys it, so any way of
 * disabling the popup ends its life.
 */
#include "services/screens/PurchaseConfirmPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void PurchaseConfirmPopup::OnDisable() {
    // An unload or a destruction already under way takes the object away by itself, and destroying
    // it again from here must not happen.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

// After this call the popup is on its way out through OnDisable and cannot be shown again; a new
// purchase needs a new instance.
void PurchaseConfirmPopup::Hide() {
    gameObject()->SetActive(false);
}

Template PurchaseConfirmPopup::Template() {
    return engine::Template{
        "PurchaseConfirmPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<PurchaseConfirmPopup>();
            PopupCard popupCard = PopupCard::On(root, {560, 560});
            Transform* c = popupCard.panel();
            popupCard.Title("popup_purchase_title", Theme::kTextLarge, {0, -230}, {440, 60});
            popupCard.Close({222, -232});
            // Starts as a plain white square without a sprite; whoever opens the popup has to set
            // the product's picture.
            popup->Image_Product = UiFactory::CreateImage(c, "Image_Product", {150, 150}, Color::White());
            popup->Image_Product->GetComponent<RectTransform>()->SetAnchoredPosition({0, -90});
            popup->Label_Product = HubUi::Text(c, "Label_Product", "", Theme::kTextTitle, {0, 30}, {500, 60},
                                               Palette::text, FontWeight::ExtraBold);
            popup->Label_Description = HubUi::Text(c, "Label_Description", "", Theme::kTextBody, {0, 90},
                                                   {500, 50}, Palette::textMuted, FontWeight::Regular);
            // Created without a handler, so a press does nothing until one is added through
            // Button_Purchase.
            Button* buy = UiFactory::CreateTextButton(c, "Button_Purchase", "", {280, 96}, Palette::confirm);
            buy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 190});
            HubUi::MakeIcon(&buy->transform(), "Image_Gem", HubUi::Icon::Gem, 44, {-60, 0});
            // The price is a separate label beside the gem icon, so the button's own text stays
            // empty.
            popup->Label_Price = HubUi::Text(&buy->transform(), "Label_Price", "", Theme::kTextTitle, {20, 0},
                                             {140, 60}, Palette::text, FontWeight::ExtraBold);
            // One line each: a long product name is drawn smaller, never over the description.
            for (Label* l : {popup->Label_Product.Get(), popup->Label_Price.Get()}) {
                l->wrap = false;
                l->overflow = Label::Overflow::Shrink;
            }
            popup->Label_Description->overflow = Label::Overflow::Shrink;
            popup->Button_Purchase = buy;
            popupCard.ScaleIn();
        }};
}
