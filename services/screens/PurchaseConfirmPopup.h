// The confirmation of one gem-priced purchase: the product, its icon and its price in gems, with the
// buy button whose handler the shop adds. It destroys itself when hidden; the shop hides it once the
// purchase went through, and leaves it open when the purchase is refused.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class PurchaseConfirmPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Product, Label_Description, Label_Price;
    engine::Ref<engine::Button> Button_Purchase;
    engine::Ref<engine::Image> Image_Product;

    void OnDisable() override;
    void Hide();

    static engine::Template Template();
};
