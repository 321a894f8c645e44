/*
 * Fills one gem row once, in Start: texts and icon come from the shop table row that productIndex
 * selects, the price from the platform store.
 */
#include "services/screens/GemSlot.h"

#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "rules/ShopRule.h"

void GemSlot::Awake() {
    const DesignTables* tables = DesignData::Tables();
    shopTable = tables ? &tables->shopTable : nullptr;
}

// The price is the store's text for the product; without a store the template's text stays.
void GemSlot::Start() {
    const DesignTables* tables = DesignData::Tables();
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    // Without tables or a matching row nothing is changed, not even the price.
    if (!row) return;
    if (Label_Name) LocalizedText::Bind(Label_Name, row->name, LocalizedText::Formatted(row->productamount));
    if (Label_Description) LocalizedText::Bind(Label_Description, row->description_0);
    if (Image_Icon) Image_Icon->sprite = ResourceManager::Load("ShopIcon/" + row->icon_image);
    // The store is asked for the product by the row's aosid; when it has no such product the label
    // is left untouched.
    if (Label_Price && platform::Platform::HasCurrent())
        if (auto product = platform::Platform::Current().store().Product(row->aosid))
            Label_Price->SetText(product->price);
}
