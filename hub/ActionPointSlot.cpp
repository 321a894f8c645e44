/*
 * Fills one shop slot from the design data. Awake fetches the shop table, and Start then writes
 * the row at productIndex into whichever name, icon and price widgets are set.
 */
#include "hub/ActionPointSlot.h"

#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"

using namespace engine;

void ActionPointSlot::Awake() {
    DesignData* design = DesignData::Instance();
    shopTable = design ? design->shopTable : nullptr;
}

void ActionPointSlot::Start() {
    // With 5 rows, indices 0 to 4 pass; -1 or 5 leaves the slot as built.
    if (!shopTable || productIndex < 0 || static_cast<size_t>(productIndex) >= shopTable->dataArray.size())
        return;
    const ShopTableData& row = shopTable->dataArray[static_cast<size_t>(productIndex)];
    LocalizedText::Bind(Label_Name.Get(), row.name, LocalizedText::Formatted(row.productamount));
    if (Image_Icon) Image_Icon->sprite = ResourceManager::Load("ShopIcon/" + row.icon_image);
    if (Label_Price) Label_Price->SetText(FloatToText(row.priceamount));
}
