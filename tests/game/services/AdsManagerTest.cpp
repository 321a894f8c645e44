#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/AdNetwork.h"
#include "platform/RewardedAd.h"
#include "services/AdsManager.h"

using namespace engine;

namespace {

// An ad manager on a network of its own, stepped by hand: loads take 1 s, videos 2 s and close by
// themselves, and the network adds no pause of its own after a failed load.
struct AdRig {
    platform::AdNetwork network{"unit", [] {
                                    platform::AdNetworkOptions o;
                                    o.loadSeconds = 1;
                                    o.showSeconds = 2;
                                    o.retryBaseSeconds = 0;
                                    o.retryMaxSeconds = 0;
                                    return o;
                                }()};
    // After the network, so that the manager (which the engine destroys) lets go of its ad first.
    Engine engine;
    Ref<AdsManager> ads;

    AdRig() {
        AdsManager::ResetFlags();
        GameObject* go = GameObject::Create("AdsManager");
        ads = go->AddComponent<AdsManager>();
        ads->adUnitId = "unit";
        ads->network = &network;
    }
    ~AdRig() { AdsManager::ResetFlags(); }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) {
            network.Tick(1.f / 60);
            engine.Step(1.f / 60);
        }
    }
};

// The caller's side of the protocol: wait while the ad is on its way or on screen, then grant once.
struct Caller {
    int granted = 0;
    bool waiting = false;
    void Press(AdsManager& ads) {
        AdsManager::ForgetStaleCompletion();
        ads.Show();
        waiting = true;
    }
    void Frame() {
        if (!waiting || AdsManager::IsWaitingForAd()) return;
        waiting = false;
        if (AdsManager::isWatchingComplete) {
            ++granted;
            AdsManager::isWatchingComplete = false;
        }
    }
};

}  // namespace

// A loaded ad counts as ready only 5 s (of game time) after its load finished: the watch buttons keep
// their loading cover until then.
TEST(AdsManager, ALoadedAdCountsAsReadyFiveSecondsAfterItsLoad) {
    AdRig rig;
    rig.Seconds(1.1f);  // the 1 s load is done
    ASSERT_TRUE(rig.ads->rewardedAd);
    ASSERT_EQ(rig.ads->rewardedAd->state(), platform::RewardedAd::State::Loaded);
    EXPECT_FALSE(AdsManager::isAdsLoaded);
    rig.Seconds(4.7f);  // 5.8 s from the start, 4.8 s after the load
    EXPECT_FALSE(AdsManager::isAdsLoaded);
    rig.Seconds(0.4f);  // 5.2 s after the load
    EXPECT_TRUE(AdsManager::isAdsLoaded);
}

TEST(AdsManager, RepeatedPressesShowOneAdGrantedOnceAndNoAdIsReadyWhileItShows) {
    AdRig rig;
    rig.Seconds(6.5f);  // 1 s load, then 5 s until it counts as ready
    ASSERT_TRUE(AdsManager::isAdsLoaded);
    Caller caller;
    caller.Press(*rig.ads);
    rig.ads->Show();
    rig.ads->Show();
    EXPECT_TRUE(AdsManager::isWatchingStatus);
    EXPECT_FALSE(AdsManager::isAdsLoaded);
    for (int i = 0; i < 60 * 10; ++i) {
        rig.Seconds(1.f / 60);
        caller.Frame();
    }
    EXPECT_EQ(caller.granted, 1);
    // The next ad has loaded and waits; no stacked show put it on screen.
    ASSERT_TRUE(rig.ads->rewardedAd);
    EXPECT_EQ(rig.ads->rewardedAd->state(), platform::RewardedAd::State::Loaded);
    EXPECT_FALSE(AdsManager::isWatchingStatus);
    EXPECT_TRUE(AdsManager::isAdsLoaded);
}

TEST(AdsManager, AnAdClosedBeforeItsRewardPaysNothing) {
    AdRig rig;
    rig.network.SetAutoClose(false);
    rig.Seconds(6.5f);
    Caller caller;
    caller.Press(*rig.ads);
    rig.Seconds(0.5f);
    // The viewer leaves early: the close arrives without a reward.
    rig.ads->HandleOnAdClosed();
    for (int i = 0; i < 10; ++i) {
        rig.Seconds(1.f / 60);
        caller.Frame();
    }
    EXPECT_FALSE(caller.waiting);
    EXPECT_EQ(caller.granted, 0);
}

TEST(AdsManager, AFailedShowLetsTheCallersGoAndLoadsANewAd) {
    AdRig rig;
    rig.Seconds(6.5f);
    Caller caller;
    caller.Press(*rig.ads);
    const platform::RewardedAd* shown = rig.ads->rewardedAd.get();
    rig.ads->HandleOnAdFailedToShow({"no video"});
    caller.Frame();
    EXPECT_FALSE(AdsManager::isWatchingStatus);
    EXPECT_FALSE(caller.waiting);
    EXPECT_EQ(caller.granted, 0);
    EXPECT_NE(rig.ads->rewardedAd.get(), shown);
}

TEST(AdsManager, FailedLoadsRetryAfterGrowingPausesAndASuccessResetsThem) {
    AdRig rig;
    rig.network.SetOnline(false);
    rig.Seconds(20);
    // Without pauses a 1 s load would fail about 20 times; with 1, 2, 4, 8 s pauses it fails 5 times.
    EXPECT_LE(rig.network.consecutiveLoadFailures(), 6);
    EXPECT_GE(rig.network.consecutiveLoadFailures(), 3);
    EXPECT_GT(rig.ads->loadRetryDelay, 4.f);
    EXPECT_FALSE(AdsManager::isAdsLoaded);
    rig.network.SetOnline(true);
    rig.Seconds(AdsManager::kMaxLoadRetryDelay + 7);
    EXPECT_TRUE(AdsManager::isAdsLoaded);
    EXPECT_EQ(rig.ads->loadRetryDelay, 1.f);
}
