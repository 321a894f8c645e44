/*
 * Drives rewarded ads through a fake-time network, where nothing happens until the test ticks it.
 * Each test wires a recorder to an ad, starts a load or a show, advances time, and compares the
 * ordered list of events. The rule under test throughout is that Load, Show and Close fire no
 * handler themselves: the answer comes in a later Tick. The last test covers a handler that
 * destroys its own ad.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/RewardedAd.h"

using namespace platform;

namespace {

// Network and ad must be given the same unit; a load for a different one is answered with a
// failure.
constexpr const char* kUnit = "7305182946150273~4820193756";

// Records every event of an ad, and fails the test when one fires inside a call that the owner made.
struct AdRecorder {
    std::vector<std::string> events;
    bool insideCall = false;

    // The handlers keep a pointer to this recorder, so it must stay at the same address for as
    // long as a Tick can fire them.
    void Wire(RewardedAd& ad) {
        auto note = [this](const std::string& what) {
            EXPECT_FALSE(insideCall) << what << " fired inside the call that started it";
            events.push_back(what);
        };
        ad.OnAdLoaded = [note] { note("loaded"); };
        ad.OnAdFailedToLoad = [note](const AdError&) { note("failed to load"); };
        ad.OnAdOpening = [note] { note("opening"); };
        ad.OnAdFailedToShow = [note](const AdError&) { note("failed to show"); };
        ad.OnAdClosed = [note] { note("closed"); };
        ad.OnUserEarnedReward = [note](const AdReward&) { note("reward"); };
    }
    template <class F>
    void Call(F f) {
        insideCall = true;
        f();
        insideCall = false;
    }
};

// Steps are fixed at 0.1 s and a partial step rounds up: 0.25 s makes three ticks, 0.3 s in all.
void RunFor(AdNetwork& network, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) network.Tick(0.1f);
}

TEST(AdNetwork, AViewingLoadsShowsCountsDownRewardsAndCloses) {
    AdNetwork network(kUnit);
    RewardedAd ad(network, kUnit);
    AdRecorder rec;
    rec.Wire(ad);
    rec.Call([&] { ad.Load(); });
    EXPECT_FALSE(ad.IsLoaded());
    RunFor(network, 1.2f);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(rec.events, std::vector<std::string>{"loaded"});

    rec.Call([&] { ad.Show(); });
    EXPECT_EQ(network.ShowingAd(), &ad);
    EXPECT_EQ(rec.events.size(), 1u);
    network.Tick(0.1f);
    EXPECT_EQ(rec.events.back(), "opening");
    RunFor(network, 3.0f);
    EXPECT_GT(ad.RemainingSeconds(), 0.f);
    // Closing is refused while the countdown still has time left, so no reward can be skipped
    // past.
    EXPECT_FALSE(ad.Close());
    RunFor(network, 2.5f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(network.ShowingAd(), nullptr);
}

TEST(AdNetwork, WithAScreenTheViewerClosesTheAdOnlyAfterTheCountdown) {
    AdNetwork network(kUnit);
    // Without auto close the ad stops after the reward and stays open until Close is called.
    network.SetAutoClose(false);
    RewardedAd ad(network, kUnit);
    AdRecorder rec;
    rec.Wire(ad);
    ad.Load();
    RunFor(network, 1.2f);
    ad.Show();
    RunFor(network, 6.f);
    EXPECT_EQ(rec.events.back(), "reward");
    EXPECT_TRUE(ad.CanClose());
    rec.Call([&] { EXPECT_TRUE(ad.Close()); });
    network.Tick(0.1f);
    EXPECT_EQ(rec.events.back(), "closed");
}

TEST(AdNetwork, FailedLoadsAreAnsweredLaterAndRetriedWithGrowingWaits) {
    AdNetwork network(kUnit);
    network.SetOnline(false);
    AdRecorder rec;
    auto ad = std::make_unique<RewardedAd>(network, kUnit);
    rec.Wire(*ad);
    rec.Call([&] { ad->Load(); });
    RunFor(network, 1.2f);
    EXPECT_EQ(rec.events, std::vector<std::string>{"failed to load"});

    // The next load waits longer than a plain load (1 s extra after one failure, 2 s after two).
    rec.events.clear();
    ad->Load();
    RunFor(network, 1.5f);
    EXPECT_TRUE(rec.events.empty());
    RunFor(network, 0.7f);
    EXPECT_EQ(rec.events, std::vector<std::string>{"failed to load"});
    EXPECT_EQ(network.consecutiveLoadFailures(), 2);

    network.SetOnline(true);
    rec.events.clear();
    // Being online again does not shorten the wait: two failures still add 2 s, so nothing has
    // come at 2.5 s and the ad is loaded by 3.5 s. The success then resets the failure count.
    ad->Load();
    RunFor(network, 2.5f);
    EXPECT_TRUE(rec.events.empty());
    RunFor(network, 1.0f);
    EXPECT_EQ(rec.events, std::vector<std::string>{"loaded"});
    EXPECT_EQ(network.consecutiveLoadFailures(), 0);

    RewardedAd wrongUnit(network, "0000000000000000~0000000000");
    AdRecorder other;
    other.Wire(wrongUnit);
    wrongUnit.Load();
    RunFor(network, 1.2f);
    EXPECT_EQ(other.events, std::vector<std::string>{"failed to load"});
}

TEST(AdNetwork, ShowingAnAdThatIsNotLoadedFailsLater) {
    AdNetwork network(kUnit);
    RewardedAd ad(network, kUnit);
    AdRecorder rec;
    rec.Wire(ad);
    rec.Call([&] { ad.Show(); });
    EXPECT_TRUE(rec.events.empty());
    network.Tick(0.1f);
    EXPECT_EQ(rec.events, std::vector<std::string>{"failed to show"});
}

// The ad manager's pattern: on close, drop the ad and request the next one from inside the handler.
TEST(AdNetwork, AHandlerMayReplaceItsOwnAd) {
    AdNetwork network(kUnit);
    std::unique_ptr<RewardedAd> current;
    int loads = 0, closes = 0;
    std::function<void()> request = [&] {
        // On a close, this assignment destroys the ad whose OnAdClosed is still running, so the
        // network must not touch that ad after its handler returns.
        current = std::make_unique<RewardedAd>(network, kUnit);
        current->OnAdLoaded = [&] { ++loads; };
        current->OnAdClosed = [&] {
            ++closes;
            request();
        };
        current->Load();
    };
    request();
    RunFor(network, 1.2f);
    current->Show();
    RunFor(network, 6.f);
    EXPECT_EQ(closes, 1);
    RunFor(network, 1.2f);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(current->IsLoaded());
}

}  // namespace
