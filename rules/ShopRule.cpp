/*
 * Sells gold, action points and artifact chests for gems, and credits gem packs. Each purchase
 * finds its row through RowOfType, makes its remaining tests, and only then writes to the record
 * and lists the changed fields. GrantGemPack takes no payment and leaves no mark of the grant in
 * the record, so the caller must call it just once per completed store purchase.
 */
#include "rules/ShopRule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "engine/util/Random.h"
#include "rules/ArtifactOwnershipRule.h"

namespace {

ShopPurchase RefusedFor(ShopPurchase::Refusal why) {
    ShopPurchase p;
    p.refusal = why;
    return p;
}

// Null covers both an index outside the table and a row of another kind, so a gem pack's index
// passed to BuyGold is refused as an unknown product.
const ShopTableData* RowOfType(const DesignTables& tables, int productIndex, const char* type) {
    const ShopTableData* row = ShopRule::Row(tables, productIndex);
    return row && row->type == type ? row : nullptr;
}

}  // namespace

const ShopTableData* ShopRule::Row(const DesignTables& tables, int productIndex) {
    const auto& rows = tables.shopTable.dataArray;
    if (productIndex < 0 || static_cast<size_t>(productIndex) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(productIndex)];
}

// Dropping the fraction favours the player: 99.9 costs 99 gems.
int ShopRule::GemPrice(const ShopTableData& row) {
    return static_cast<int>(std::trunc(row.priceamount));
}

std::string ShopRule::PriceText(const ShopTableData& row) {
    char text[32];
    // %g rounds to six significant digits and drops trailing zeros, so 30.0 prints as 30; from a
    // million up it changes to exponent form.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(row.priceamount));
    return text;
}

int ShopRule::UserLevelRow(const UserRecord& record, const DesignTables& tables) {
    const int rows = static_cast<int>(tables.userLevelTable.dataArray.size());
    if (rows == 0) return -1;
    // In a table of 50 rows, level 0 uses row 0 and level 60 uses row 49. The empty table has to
    // be ruled out first, because clamp requires an upper bound that is not below the lower one.
    return std::clamp(record.userLevel - 1, 0, rows - 1);
}

long long ShopRule::GoldAmount(const UserRecord& record, const DesignTables& tables,
                               const ShopTableData& row) {
    int levelRow = UserLevelRow(record, tables);
    if (levelRow < 0) return 0;
    const long long perUnit = tables.userLevelTable.dataArray[static_cast<size_t>(levelRow)].shopgold;
    // The amount is widened before the multiplication: 3000 units at 1000000 gold each give
    // 3000000000, more than a 32-bit int holds.
    return static_cast<long long>(row.productamount) * perUnit;
}

ShopPurchase ShopRule::BuyGold(UserRecord& record, const DesignTables& tables, int productIndex) {
    const ShopTableData* row = RowOfType(tables, productIndex, "Gold");
    if (!row) return RefusedFor(ShopPurchase::Refusal::UnknownProduct);
    ShopPurchase p;
    p.price = GemPrice(*row);
    // A balance equal to the price is enough.
    if (record.gem < p.price) return RefusedFor(ShopPurchase::Refusal::NotEnoughGem);
    p.gold = GoldAmount(record, tables, *row);
    record.gem -= p.price;
    record.gold += static_cast<double>(p.gold);
    record.totalGemSpent += p.price;
    p.changed = {"gem", "gold", "totalGemSpent"};
    return p;
}

ShopPurchase ShopRule::BuyActionPoint(UserRecord& record, const DesignTables& tables, int productIndex) {
    const ShopTableData* row = RowOfType(tables, productIndex, "ActionPoint");
    if (!row) return RefusedFor(ShopPurchase::Refusal::UnknownProduct);
    ShopPurchase p;
    p.price = GemPrice(*row);
    if (record.gem < p.price) return RefusedFor(ShopPurchase::Refusal::NotEnoughGem);
    p.actionPoint = row->productamount;
    record.gem -= p.price;
    record.actionPoint += p.actionPoint;  // bought points may go above the refill maximum
    record.totalGemSpent += p.price;
    p.changed = {"gem", "actionPoint", "totalGemSpent"};
    return p;
}

ShopPurchase ShopRule::BuyArtifactChest(UserRecord& record, const DesignTables& tables, int productIndex,
                                        int inventorySize, engine::Rng& rng) {
    const ShopTableData* row = RowOfType(tables, productIndex, "ArtifactChest");
    if (!row) return RefusedFor(ShopPurchase::Refusal::UnknownProduct);
    // Tested ahead of the gems, so a player with a full inventory and too few gems is told about
    // the inventory.
    if (static_cast<int>(record.artifact_Inventory.size()) >= inventorySize)
        return RefusedFor(ShopPurchase::Refusal::InventoryFull);
    ShopPurchase p;
    p.price = GemPrice(*row);
    if (record.gem < p.price) return RefusedFor(ShopPurchase::Refusal::NotEnoughGem);
    // A negative amount becomes 0, so the counters below never go down.
    const int n = std::max(row->productamount, 0);
    record.gem -= p.price;
    for (int j = 0; j < n; ++j) {
        // Each draw runs over the full table again, so one chest can give the same artifact twice.
        // `artifacts` and `firstObtained` grow together, one entry per draw, and must stay
        // aligned.
        int artifact = PickWeightedArtifact(tables, rng);
        p.artifacts.push_back(artifact);
        // Into the inventory, and into the books as obtained when it was never seen.
        ArtifactOwnershipRule::Grant grant = ArtifactOwnershipRule::GrantCopy(record, tables, artifact);
        p.firstObtained.push_back(grant.ok() && grant.wasNew);
    }
    record.totalGachaCount += n;
    record.totalArtifactGetCount += n;
    record.totalGemSpent += p.price;
    p.changed = {"gem", "artifact_Inventory", "totalGachaCount", "totalArtifactGetCount", "totalGemSpent"};
    // The book list joins the fields to save only if some draw was a first one; a chest of known
    // artifacts leaves it out.
    if (std::find(p.firstObtained.begin(), p.firstObtained.end(), true) != p.firstObtained.end())
        p.changed.Add("artifact_BookList");
    return p;
}

ShopPurchase ShopRule::GrantGemPack(UserRecord& record, const DesignTables& tables, int productIndex) {
    const ShopTableData* row = RowOfType(tables, productIndex, "Gem");
    if (!row) return RefusedFor(ShopPurchase::Refusal::UnknownProduct);
    ShopPurchase p;
    p.gem = row->productamount;
    record.gem += p.gem;
    p.changed = {"gem"};
    return p;
}

std::optional<int> ShopRule::GemRowOfProduct(const DesignTables& tables, const std::string& productId) {
    // An empty id would otherwise match a gem row that has no store id.
    if (productId.empty()) return std::nullopt;
    // The first match wins, and the result is the row's own `index` field, not its position in the
    // loop.
    for (const ShopTableData& row : tables.shopTable.dataArray)
        if (row.type == "Gem" && row.aosid == productId) return row.index;
    return std::nullopt;
}

int ShopRule::PickWeightedArtifact(const DesignTables& tables, engine::Rng& rng) {
    const auto& rows = tables.artifactTable.dataArray;
    std::vector<int> weights;
    weights.reserve(rows.size());
    // Weights are kept in row order with no row skipped, so the position drawn below leads
    // straight back to its row.
    for (const auto& row : rows) weights.push_back(row.weight);
    int i = rng.WeightedIndex(weights);
    return i < 0 ? 0 : rows[static_cast<size_t>(i)].index;
}
