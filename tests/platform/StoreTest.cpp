/*
 * Exercises the purchase flow of Store and the event log of Analytics, each on a device.sqlite3 in
 * a temporary folder. A purchase waits until Confirm or Cancel, its callbacks arrive from Tick,
 * and it counts as granted once a handler has returned true. A restart of the app is played by
 * destroying one object and opening another on the same file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Store.h"
#include "tests/TempDir.h"

using namespace platform;

namespace {

struct StoreFixture : ::testing::Test {
    // ASSERT_TRUE needs a function that returns void; when it fails it leaves Open before the
    // product is added. Each new Store has its product added again here.
    void Open(Store& s) {
        ASSERT_TRUE(s.Open(dir.File("device.sqlite3")));
        s.AddProduct({"gem_pack_small", "Gems x100", "$0.99"});
    }
    TempDir dir;
};

TEST_F(StoreFixture, AConfirmedPurchaseIsGrantedOnceAndNeverInsideACall) {
    Store store;
    Open(store);
    int grants = 0;
    // True only while Purchase or Confirm is running, so a handler called from inside either one
    // fails the test.
    bool insideCall = false;
    std::string txId;
    auto onComplete = [&](const StoreTransaction& t) {
        EXPECT_FALSE(insideCall);
        EXPECT_EQ(t.productId, "gem_pack_small");
        txId = t.transactionId;
        ++grants;
        return true;
    };
    insideCall = true;
    store.Purchase("gem_pack_small", onComplete, [](const std::string&, const std::string&) { FAIL(); });
    insideCall = false;
    EXPECT_EQ(store.PendingProduct(), "gem_pack_small");
    store.Tick();
    EXPECT_EQ(grants, 0);

    insideCall = true;
    store.Confirm();
    insideCall = false;
    EXPECT_EQ(grants, 0);
    store.Tick();
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(store.IsGranted(txId));

    // Delivered again by the store: dropped.
    store.SetRestoreHandler(onComplete);
    // The same handler now serves restores too, so a second grant by either route would raise the
    // count to 2.
    store.Redeliver(txId);
    store.Tick();
    store.Tick();
    EXPECT_EQ(grants, 1);
}

TEST_F(StoreFixture, APurchaseNeverGrantedIsRestoredOnceAfterARestart) {
    std::string txId;
    {
        Store store;
        Open(store);
        store.Purchase("gem_pack_small",
                       [](const StoreTransaction&) {
                           // ADD_FAILURE lets the lambda go on to its return value; FAIL would
                           // return without one, which a lambda returning bool cannot do.
                           ADD_FAILURE() << "the app stopped first";
                           return true;
                       },
                       {});
        store.Confirm();
        // Confirm alone has already recorded the purchase, with no Tick run. The assertion also
        // guards the index on the next line.
        ASSERT_EQ(store.Ungranted().size(), 1u);
        txId = store.Ungranted()[0].transactionId;
    }  // the app stops before the next frame
    std::vector<std::string> restored;
    // The first run must restore and grant the purchase, the second must find nothing left. The
    // two ticks in each run would show a repeated delivery within that run.
    for (int run = 0; run < 2; ++run) {
        Store store;
        Open(store);
        store.SetRestoreHandler([&](const StoreTransaction& t) {
            restored.push_back(t.transactionId);
            return true;
        });
        store.Tick();
        store.Tick();
    }
    EXPECT_EQ(restored, std::vector<std::string>{txId});
}

// A handler that cannot grant leaves the purchase as it was: not marked, and handed over again at every
// start until a handler grants it; a redelivery in the same run is not dropped either.
TEST_F(StoreFixture, APurchaseTheHandlerDidNotGrantWaitsForALaterStart) {
    std::string txId;
    int offers = 0;
    {
        Store store;
        Open(store);
        store.SetRestoreHandler([&](const StoreTransaction&) {
            ++offers;
            return false;
        });
        // Nothing has been bought yet, so this tick offers nothing. The purchase handler then
        // makes the count 1, and the redelivery, which goes to the restore handler, makes it 2.
        store.Tick();
        store.Purchase("gem_pack_small",
                       [&](const StoreTransaction& t) {
                           txId = t.transactionId;
                           ++offers;
                           return false;
                       },
                       {});
        store.Confirm();
        store.Tick();
        ASSERT_EQ(offers, 1);
        EXPECT_FALSE(store.IsGranted(txId));
        ASSERT_EQ(store.Ungranted().size(), 1u);
        store.Redeliver(txId);
        store.Tick();
        EXPECT_EQ(offers, 2);
    }
    // One entry per start. The first refuses, so the purchase stays ungranted; the second grants
    // it; the third would grant as well but must not be asked, which leaves two entries in
    // `restored`.
    std::vector<bool> answers{false, true, true};
    std::vector<std::string> restored;
    for (bool grant : answers) {
        Store store;
        Open(store);
        store.SetRestoreHandler([&](const StoreTransaction& t) {
            restored.push_back(t.transactionId);
            return grant;
        });
        store.Tick();
        store.Tick();
        EXPECT_EQ(store.IsGranted(txId), grant);
    }
    // Offered at the two starts that needed it, then granted for good.
    EXPECT_EQ(restored, (std::vector<std::string>{txId, txId}));
}

TEST_F(StoreFixture, CancelledUnknownAndOverlappingPurchasesFailWithoutAGrant) {
    Store store;
    Open(store);
    std::vector<std::string> failures;
    int grants = 0;
    auto ok = [&](const StoreTransaction&) {
        ++grants;
        return true;
    };
    auto fail = [&](const std::string& product, const std::string& reason) {
        failures.push_back(product + ": " + reason);
    };
    store.Purchase("gem_pack_small", ok, fail);
    store.Purchase("gem_pack_small", ok, fail);  // while the first waits
    store.Purchase("no_such_pack", ok, fail);
    // Even a purchase refused at once reports its failure from Tick, not from inside Purchase. The
    // failures then arrive in the order they arose, so the first purchase, cancelled last, comes
    // last.
    EXPECT_TRUE(failures.empty());
    store.Cancel();
    store.Tick();
    EXPECT_EQ(failures,
              (std::vector<std::string>{"gem_pack_small: another purchase is waiting for confirmation",
                                        "no_such_pack: unknown product", "gem_pack_small: cancelled"}));
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(store.Ungranted().empty());
}

TEST(Analytics, EventsAreAppendedWithTimeAndReadBack) {
    TempDir dir;
    Analytics analytics;
    ASSERT_TRUE(analytics.Open(dir.File("device.sqlite3")));
    analytics.LogEvent("ReportGemSpent", {{"GemSpent", 300}});
    analytics.LogEvent("ReportUserLevel", {{"UserLevel", 7}});
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so it would not survive
    // being narrowed to 32 bits anywhere on the way.
    analytics.LogEvent("ReportGemSpent", {{"GemSpent", 5000000000}});
    // An event without a name is not kept, so three of the four calls leave an entry.
    analytics.LogEvent("", {{"x", 1}});
    auto all = analytics.Events();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].name, "ReportUserLevel");
    EXPECT_EQ(all[1].parameters, (std::map<std::string, int64_t>{{"UserLevel", 7}}));
    EXPECT_EQ(all[0].time.size(), 24u);
    auto gems = analytics.Events("ReportGemSpent");
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[1].parameters.at("GemSpent"), 5000000000);

    // They are still there for the next run.
    analytics.Close();
    Analytics again;
    ASSERT_TRUE(again.Open(dir.File("device.sqlite3")));
    EXPECT_EQ(again.Events().size(), 3u);
}

}  // namespace
