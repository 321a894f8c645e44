// A shop row selling gold for gems: the gold it gives at the player's user level of the moment the row first
// starts, its icon and its gem price. The shop builds the row, sets `productIndex` (a row of the shop table)
// and wires the purchase button; the row fills itself on its first frame.
#pragma once

#include "core/tables/ShopTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class GoldSlot : public engine::Component {
public:
    int productIndex = 0;
    engine::Ref<engine::Label> Label_Name;
    engine::Ref<engine::Image> Image_Icon;
    engine::Ref<engine::Label> Label_Price;
    engine::Ref<engine::Button> Button_Purchase;
    const ShopTable* shopTable = nullptr;

    void Awake() override;
    void Start() override;
};
