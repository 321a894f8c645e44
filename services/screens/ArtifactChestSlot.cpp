/*
 * Fills one shop row once, in Start, from the shop table row that productIndex selects, so the
 * index has to be set before Start runs.
 */
#include "services/screens/ArtifactChestSlot.h"

#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "rules/ShopRule.h"

void ArtifactChestSlot::Awake() {
    const DesignTables* tables = DesignData::Tables();
    shopTable = tables ? &tables->shopTable : nullptr;
}

void ArtifactChestSlot::Start() {
    const DesignTables* tables = DesignData::Tables();
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    // Without tables or a matching row, the texts and the icon stay as the template built them.
    if (!row) return;
    LocalizedText::Bind(Label_Name.Get(), row->name);
    // The amount goes into the description here; the name is bound without a value.
    LocalizedText::Bind(Label_Description.Get(), row->description_0,
                        LocalizedText::Formatted(row->productamount));
    if (Image_Icon) Image_Icon->sprite = ResourceManager::Load("ShopIcon/" + row->icon_image);
    if (Label_Price) Label_Price->SetText(ShopRule::PriceText(*row));
}
