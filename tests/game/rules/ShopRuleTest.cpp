/*
 * Checks the shop's purchases: gold, action points and artifact chests paid with gems, and gem
 * packs that add gems. Most tests start from a Buyer, which holds its own tables, player and
 * seeded generator, so a test may edit its tables without touching another. A purchase returns
 * either a refusal or what was charged and given, along with the names of the changed fields, and
 * the tests hold that report against the player's data. The edges covered are the exact price,
 * amounts past 32 bits, a full inventory, user levels outside the table and weights that sum to 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "engine/util/Random.h"
#include "rules/ShopRule.h"

namespace {

// The product id is left out for the products paid with gems; the gem pack is looked up by it.
ShopTableData Product(int index, const std::string& type, float price, int amount,
                      const std::string& aosid = "") {
    ShopTableData r;
    r.index = index;
    r.type = type;
    r.priceamount = price;
    r.productamount = amount;
    r.aosid = aosid;
    return r;
}

// Rows: 0 chest of 10 for 300, 1 gold x10 for 99.9, 2 ten action points for 20, 3 a gem pack of 550,
// 4 a chest of one for 30, 5 gold x100000 for 1 (a big product). Artifacts: three, weights 0, 5, 5.
// User levels: five rows whose shopgold is 100, 200, 300, 300, 100000.
DesignTables Fixture() {
    DesignTables t;
    t.shopTable.dataArray = {Product(0, "ArtifactChest", 300, 10), Product(1, "Gold", 99.9f, 10),
                             Product(2, "ActionPoint", 20, 10),    Product(3, "Gem", 9.99f, 550, "gem_550"),
                             Product(4, "ArtifactChest", 30, 1),   Product(5, "Gold", 1, 100000)};
    for (int w : {0, 5, 5}) {
        ArtifactTableData a;
        // Taken before the push, so the index equals the row's position.
        a.index = static_cast<int>(t.artifactTable.dataArray.size());
        a.weight = w;
        t.artifactTable.dataArray.push_back(a);
    }
    int level = 1;
    for (int gold : {100, 200, 300, 300, 100000}) {
        UserLevelTableData u;
        // The index counts from 1 while the rows count from 0: user level 4 is row 3, with 300
        // gold a unit.
        u.index = level++;
        u.shopgold = gold;
        t.userLevelTable.dataArray.push_back(u);
    }
    return t;
}

// The members are filled before the constructor body runs, so a test gets a ready player: user
// level 5 (the last row), 1000 gems, and no artifact in the book. The fixed seed makes the chest
// draws repeat from run to run.
struct Buyer {
    DesignTables tables = Fixture();
    UserData user;
    engine::Rng rng{11};
    Buyer() {
        user.userLevel = 5;
        user.gem = 1000;
        user.artifact_BookList = {-1, -1, -1};
    }
};

void ExpectUnchanged(const UserData& before, const UserData& after) {
    EXPECT_EQ(after.gem, before.gem);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.actionPoint, before.actionPoint);
    EXPECT_EQ(after.totalGemSpent, before.totalGemSpent);
    EXPECT_EQ(after.artifact_Inventory, before.artifact_Inventory);
    EXPECT_EQ(after.artifact_BookList, before.artifact_BookList);
}

}  // namespace

TEST(ShopRule, GemPricesAreTruncatedAndExactlyThePriceBuys) {
    Buyer b;
    const ShopTableData& gold = b.tables.shopTable.dataArray[1];
    EXPECT_EQ(ShopRule::PriceText(gold), "99.9");
    // The price shown keeps its fraction, but 99 is charged: the cut is downward, and rounding to
    // 100 would refuse the player below.
    EXPECT_EQ(ShopRule::GemPrice(gold), 99);
    b.user.gem = 99;
    b.user.userLevel = 4;  // row 3: 300 gold a unit
    ShopPurchase p = ShopRule::BuyGold(b.user, b.tables, 1);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.price, 99);
    // Ten units at 300 gold each.
    EXPECT_EQ(p.gold, 3000);
    EXPECT_EQ(b.user.gem, 0);
    EXPECT_DOUBLE_EQ(b.user.gold, 3000);
    EXPECT_EQ(b.user.totalGemSpent, 99);
    EXPECT_EQ(p.changed.Names(), (std::vector<std::string>{"gem", "gold", "totalGemSpent"}));
}

TEST(ShopRule, GoldIsWorkedOutIn64BitsAndTheUserLevelRowStaysInTheTable) {
    Buyer b;
    const ShopTableData& big = b.tables.shopTable.dataArray[5];
    b.user.userLevel = 5;  // 100000 x 100000: past 32 bits
    // The product is worked out before it is stored, so the factors need widening first; a 32-bit
    // int ends near 2.1 billion.
    EXPECT_EQ(ShopRule::GoldAmount(b.user, b.tables, big), 10'000'000'000LL);
    b.user.userLevel = 50;  // past the table: its last row
    // Row 4 is the last of five. A level out of range is pulled to the nearest row, so the lookup
    // cannot leave the table.
    EXPECT_EQ(ShopRule::UserLevelRow(b.user, b.tables), 4);
    b.user.userLevel = 0;  // before the first level: the first row
    EXPECT_EQ(ShopRule::UserLevelRow(b.user, b.tables), 0);
    // Level 0 uses the first row: 100 x 100000.
    EXPECT_EQ(ShopRule::GoldAmount(b.user, b.tables, big), 10'000'000LL);
    ShopPurchase p = ShopRule::BuyGold(b.user, b.tables, 5);
    ASSERT_TRUE(p.ok());
    EXPECT_DOUBLE_EQ(b.user.gold, 10'000'000.0);
}

TEST(ShopRule, ActionPointsGoAboveTheRefillMaximum) {
    Buyer b;
    b.user.actionPoint = 30;
    ShopPurchase p = ShopRule::BuyActionPoint(b.user, b.tables, 2);
    ASSERT_TRUE(p.ok());
    // 30 + 10, with no cut to a maximum; the player gets the full amount paid for.
    EXPECT_EQ(b.user.actionPoint, 40);
    EXPECT_EQ(b.user.gem, 980);
    EXPECT_EQ(p.changed.Names(), (std::vector<std::string>{"gem", "actionPoint", "totalGemSpent"}));
}

struct RefusalCase {
    std::string name;
    int gem;
    int inventory;
    int product;
    // Chooses between the chest purchase and the gold purchase, so a case can also send a row of
    // the wrong type to either.
    bool chest;
    ShopPurchase::Refusal refusal;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ShopRefusal, ChangesNothing) {
    const RefusalCase& c = GetParam();
    Buyer b;
    b.user.gem = c.gem;
    // Filled with copies of artifact 1, since just the number of entries matters to the capacity
    // test.
    b.user.artifact_Inventory.assign(static_cast<size_t>(c.inventory), 1);
    UserData before;
    // Copies the UserRecord part alone, through references to the base; members that UserData
    // itself adds keep their defaults in before.
    static_cast<UserRecord&>(before) = static_cast<const UserRecord&>(b.user);
    // 200 is the inventory's capacity, handed in by the caller.
    ShopPurchase p = c.chest ? ShopRule::BuyArtifactChest(b.user, b.tables, c.product, 200, b.rng)
                             : ShopRule::BuyGold(b.user, b.tables, c.product);
    EXPECT_EQ(p.refusal, c.refusal);
    EXPECT_TRUE(p.changed.empty());
    ExpectUnchanged(before, b.user);
}

// The two short cases stand one gem below 99 and 300. The full inventory comes with 1000 gems, so
// gems cannot be the cause. GoldRowThatIsAChest names a row that exists, so the purchase must test
// the row's type as well as its index.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopRefusal,
    testing::Values(
        RefusalCase{"GoldOneGemShort", 98, 0, 1, false, ShopPurchase::Refusal::NotEnoughGem},
        RefusalCase{"ChestOneGemShort", 299, 0, 0, true, ShopPurchase::Refusal::NotEnoughGem},
        RefusalCase{"ChestWithAFullInventory", 1000, 200, 0, true, ShopPurchase::Refusal::InventoryFull},
        RefusalCase{"GoldRowThatIsAChest", 1000, 0, 0, false, ShopPurchase::Refusal::UnknownProduct},
        RefusalCase{"ChestPastTheTable", 1000, 0, 99, true, ShopPurchase::Refusal::UnknownProduct}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(ShopRule, AChestOnAnAlmostFullInventoryGoesThroughAndMarksTheBooksAtOnce) {
    Buyer b;
    // One free place is enough for a chest of ten: the inventory goes from 199 to 209, past its
    // capacity of 200. Just an inventory already full before the purchase is refused.
    b.user.artifact_Inventory.assign(199, 1);
    b.user.artifact_BookList = {-1, 1, -1};  // artifact 1 is registered already
    ShopPurchase p = ShopRule::BuyArtifactChest(b.user, b.tables, 0, 200, b.rng);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(b.user.artifact_Inventory.size(), 209u);
    EXPECT_EQ(b.user.gem, 700);
    EXPECT_EQ(b.user.totalGachaCount, 10);
    EXPECT_EQ(b.user.totalArtifactGetCount, 10);
    EXPECT_EQ(b.user.totalGemSpent, 300);
    ASSERT_EQ(p.artifacts.size(), 10u);
    int firstOfTwo = 0, drawsOfTwo = 0;
    for (size_t j = 0; j < p.artifacts.size(); ++j) {
        EXPECT_NE(p.artifacts[j], 0) << "a row of weight 0 is never drawn";
        if (p.artifacts[j] == 2) {
            firstOfTwo += p.firstObtained[j] ? 1 : 0;
            ++drawsOfTwo;
        }
        if (p.artifacts[j] == 1) {
            // Artifact 1 stood at 1 in the book before the purchase, so no copy of it may be
            // reported as new.
            EXPECT_FALSE(p.firstObtained[j]);
        }
    }
    // Only the first copy of row 2 is a first copy; the later ones find the entry obtained already.
    ASSERT_GT(drawsOfTwo, 1);
    // The book has to be marked draw by draw. Marking it after all ten would report each copy of
    // artifact 2 as the first.
    EXPECT_EQ(firstOfTwo, 1);
    // Entry 0 was not drawn and stays -1, the registered entry keeps its 1, and entry 2 goes from
    // -1 to 0, obtained but not registered.
    EXPECT_EQ(b.user.artifact_BookList, (std::vector<int>{-1, 1, 0}));
    EXPECT_EQ(p.changed.Names().back(), "artifact_BookList");
}

TEST(ShopRule, WeightsThatSumToZeroDrawTheFirstArtifact) {
    Buyer b;
    for (auto& a : b.tables.artifactTable.dataArray) a.weight = 0;
    // Row 0 is given here although its weight is 0, unlike the chest above, where other rows have
    // weight.
    EXPECT_EQ(ShopRule::PickWeightedArtifact(b.tables, b.rng), 0);
}

TEST(ShopRule, AGemPackIsFoundByItsStoreProductAndGivesItsGems) {
    Buyer b;
    EXPECT_EQ(ShopRule::GemRowOfProduct(b.tables, "gem_550"), 3);
    EXPECT_FALSE(ShopRule::GemRowOfProduct(b.tables, "").has_value());
    // An id that matches no row gives no value rather than a row number, so a caller must test the
    // result before using it.
    EXPECT_FALSE(ShopRule::GemRowOfProduct(b.tables, "gem_999").has_value());
    ShopPurchase p = ShopRule::GrantGemPack(b.user, b.tables, 3);
    ASSERT_TRUE(p.ok());
    // 1000 + 550. The pack adds gems and takes none, so the list of changes names gem alone.
    EXPECT_EQ(b.user.gem, 1550);
    EXPECT_EQ(p.changed.Names(), std::vector<std::string>{"gem"});
    // Row 1 sells gold. Granting it as a gem pack is refused and, as the next check shows, adds no
    // gems.
    EXPECT_FALSE(ShopRule::GrantGemPack(b.user, b.tables, 1).ok());
    EXPECT_EQ(b.user.gem, 1550);
}
