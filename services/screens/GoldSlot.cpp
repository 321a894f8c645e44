/*
 * Fills one gold row once, in Start, from the shop table row that productIndex selects and from
 * the player's data.
 */
#include "services/screens/GoldSlot.h"

#include "core/BigIntConverter.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "rules/ShopRule.h"

void GoldSlot::Awake() {
    const DesignTables* tables = DesignData::Tables();
    shopTable = tables ? &tables->shopTable : nullptr;
}

void GoldSlot::Start() {
    UserData* user = UserData::Instance();
    const DesignTables* tables = DesignData::Tables();
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    // The player record is needed as well as the row, because the gold amount is worked out from
    // both.
    if (!row || !user) return;
    // Worked out a single time, so the text does not follow later changes of the player's data.
    const long long gold = ShopRule::GoldAmount(*user, *tables, *row);
    LocalizedText::Bind(Label_Name.Get(), row->name,
                        LocalizedText::Formatted(BigIntConverter::BigIntToString(static_cast<double>(gold))));
    if (Image_Icon) Image_Icon->sprite = ResourceManager::Load("ShopIcon/" + row->icon_image);
    if (Label_Price) Label_Price->SetText(ShopRule::PriceText(*row));
}
