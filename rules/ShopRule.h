// The shop's purchases as plain functions over the player record and the design tables: gold, action
// points and artifact chests bought with gems, and gem packs granted after a completed store purchase.
// Each purchase either goes through whole, returning what it paid and gave and the record fields to save
// in order, or is refused and changes nothing.
//
// A gem price is the row's `priceamount` truncated toward zero. The gold of a gold row is `productamount`
// times `shopgold` of the user-level row of the current level (row `userLevel` - 1, kept inside the
// table), worked out in 64 bits. Artifacts drawn from a chest are entered in the inventory and marked
// obtained in the artifact book at once, whether or not the player watches them being revealed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/ShopTableData.h"
#include "rules/RuleResult.h"

namespace engine {
class Rng;
}
class DesignTables;
struct UserRecord;

enum class ShopPurchaseRefusal { None, UnknownProduct, NotEnoughGem, InventoryFull };

// `changed`: the record fields to save, in order.
struct ShopPurchase : RuleResult<ShopPurchaseRefusal> {
    using Refusal = ShopPurchaseRefusal;
    int price = 0;               // gems paid
    long long gold = 0;          // gold given
    int actionPoint = 0;         // action points given
    int gem = 0;                 // gems given (a gem pack)
    std::vector<int> artifacts;  // drawn artifact rows, in draw order
    std::vector<bool>
        firstObtained;  // per drawn artifact: its book entry went from never obtained to obtained
};

class ShopRule {
public:
    // The shop row at `productIndex`, or none outside the table.
    static const ShopTableData* Row(const DesignTables& tables, int productIndex);
    static int GemPrice(const ShopTableData& row);
    // `priceamount` in its shortest general form ("30", "99.9", "1.99").
    static std::string PriceText(const ShopTableData& row);
    // The user-level row of the current level, kept inside the table; -1 when the table is empty.
    static int UserLevelRow(const UserRecord& record, const DesignTables& tables);
    // The gold a gold row gives at the record's user level.
    static long long GoldAmount(const UserRecord& record, const DesignTables& tables,
                                const ShopTableData& row);

    static ShopPurchase BuyGold(UserRecord& record, const DesignTables& tables, int productIndex);
    static ShopPurchase BuyActionPoint(UserRecord& record, const DesignTables& tables, int productIndex);
    // Refused when the inventory already holds `inventorySize` items or more; only the count before the
    // purchase is tested, so a chest may take the inventory above it.
    static ShopPurchase BuyArtifactChest(UserRecord& record, const DesignTables& tables, int productIndex,
                                         int inventorySize, engine::Rng& rng);
    // The gems of a completed store purchase of the gem row `productIndex`.
    static ShopPurchase GrantGemPack(UserRecord& record, const DesignTables& tables, int productIndex);
    // The gem row selling the store product `productId`, or none.
    static std::optional<int> GemRowOfProduct(const DesignTables& tables, const std::string& productId);

    // One artifact row drawn by weight over every row of the artifact table; 0 when the weights sum to 0.
    static int PickWeightedArtifact(const DesignTables& tables, engine::Rng& rng);
};
