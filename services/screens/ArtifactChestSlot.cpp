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
    DesignData* design = DesignData::Instance();
    shopTable = design && design->tables() ? &design->tables()->shopTable : nullptr;
}

void ArtifactChestSlot::Start() {
    DesignData* design = DesignData::Instance();
    const ShopTableData* row =
        design && design->tables() ? ShopRule::Row(*design->tables(), productIndex) : nullptr;
    if (!row) return;
    LocalizedText::Bind(Label_Name.Get(), row->name);
    LocalizedText::Bind(Label_Description.Get(), row->description_0,
                        LocalizedText::Formatted(row->productamount));
    if (Image_Icon) Image_Icon->sprite = ResourceManager::Load("ShopIcon/" + row->icon_image);
    if (Label_Price) Label_Price->SetText(ShopRule::PriceText(*row));
}
