// A shop row selling a gem pack for money through the platform store: its name, description and icon; the
// price shown is the store's. The shop builds the row, sets `productIndex` (a row of the shop table) and
// wires the purchase button; the row fills itself on its first frame.
#pragma once

#include "core/tables/ShopTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class GemSlot : public engine::Component {
public:
    int productIndex = 0;
    engine::Ref<engine::Label> Label_Name, Label_Description;
    engine::Ref<engine::Image> Image_Icon;
    engine::Ref<engine::Label> Label_Price;
    engine::Ref<engine::Button> Button_Purchase;
    const ShopTable* shopTable = nullptr;

    void Awake() override;
    void Start() override;
};
