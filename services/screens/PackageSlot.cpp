/*
 * Fills one package row once, in Start, from the shop table row that productIndex selects; Awake
 * only keeps a pointer to the table.
 */
#include "services/screens/PackageSlot.h"

#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "rules/ShopRule.h"

void PackageSlot::Awake() {
    const DesignTables* tables = DesignData::Tables();
    shopTable = tables ? &tables->shopTable : nullptr;
}

// A package's texts are the table's own, not translation terms.
void PackageSlot::Start() {
    const DesignTables* tables = DesignData::Tables();
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    // Without tables or a matching row the template's content stays.
    if (!row) return;
    // The name from the table serves as the format string, and the product amount is the value put
    // into it.
    if (Label_Name) Label_Name->SetText(engine::Format(row->name, row->productamount));
    if (Label_Description0) Label_Description0->SetText(row->description_0);
    if (Label_Description1) Label_Description1->SetText(row->description_1);
    if (Image_Icon) Image_Icon->sprite = ResourceManager::Load("ShopIcon/" + row->icon_image);
    if (Label_Price) Label_Price->SetText(ShopRule::PriceText(*row));
}
