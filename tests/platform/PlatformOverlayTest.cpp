/*
 * Drives the ad and store overlay through a real engine without a window, stepping frames by hand
 * and reading the panels, labels and buttons that result. Requests go to the platform's ad and
 * store services, and the overlay shows them on a following step, so the tests step before they
 * look. Results return through the callbacks given to the ad or the purchase.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/DeviceStore.h"
#include "platform/Platform.h"
#include "platform/PlatformModule.h"
#include "platform/PlatformOverlay.h"
#include "platform/RewardedAd.h"
#include "tests/TempDir.h"

using namespace platform;

namespace {

struct OverlayFixture : ::testing::Test {
    void SetUp() override {
        engine::DeviceStore::ResetInMemory();
        std::string error;
        auto settings = Settings::Load(std::string(GAME_SOURCE_DATA_DIR) + "/settings.json", error);
        ASSERT_TRUE(settings) << error;
        ASSERT_TRUE(platform.Open(dir.path(), *settings, error)) << error;
        Platform::SetCurrent(&platform);
        e.Module<PlatformModule>();
        overlay = PlatformOverlay::Create();
    }
    // Both are static and would outlive the test; the current platform points at a member that is
    // about to be destroyed.
    void TearDown() override {
        Platform::SetCurrent(nullptr);
        PlatformOverlay::translate = nullptr;
    }
    // Steps in tenths of a second. Float rounding may add a step, so callers should leave some
    // slack and not count on an exact number.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) e.Step(0.1f);
    }

    // Members are destroyed in reverse order, so the engine goes first, then the platform, and the
    // folder holding its files last.
    TempDir dir;
    Platform platform;
    engine::Engine e;
    PlatformOverlay* overlay = nullptr;
};

TEST_F(OverlayFixture, TheAdOverlayCountsDownOverTheSceneAndEndsByItselfHeadless) {
    RewardedAd ad(platform.ads(), platform.settings().adUnitId);
    int rewards = 0, closes = 0;
    ad.OnUserEarnedReward = [&](const AdReward&) { ++rewards; };
    ad.OnAdClosed = [&] { ++closes; };
    ad.Load();
    Frames(1.2f);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    e.Step(0.1f);
    EXPECT_TRUE(overlay->adPanel->activeSelf());
    EXPECT_EQ(overlay->adCountdown->text, "Reward in 5 s");
    EXPECT_FALSE(overlay->adClose->gameObject()->activeSelf());

    // Game time stopped (a pause) does not hold the ad's countdown.
    engine::Time::HoldStop("pause");
    // Slightly longer than the 5 second countdown. The reward and the close both arrive without a
    // click.
    Frames(5.2f);
    engine::Time::ReleaseStop("pause");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    e.Step(0.1f);
    EXPECT_FALSE(overlay->adPanel->activeSelf());
}

// The words come through the app's hook, the seconds filled into its text; a term the hook does not
// know keeps the English stand-in.
TEST_F(OverlayFixture, TheAdOverlaySpeaksThroughTheTranslateHook) {
    // The {0} in the translated text is replaced by the seconds left, so 5 gives "5초 후 보상".
    PlatformOverlay::translate = [](const std::string& term) -> std::string {
        if (term == "platform_ad_title") return "보상형 광고";
        if (term == "platform_ad_countdown") return "{0}초 후 보상";
        return term;  // an unknown term comes back as itself
    };
    RewardedAd ad(platform.ads(), platform.settings().adUnitId);
    ad.Load();
    Frames(1.2f);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    e.Step(0.1f);
    ASSERT_TRUE(overlay->adPanel->activeSelf());
    EXPECT_EQ(overlay->adCountdown->text, "5초 후 보상");
    engine::GameObject* title = engine::FindGameObject("Label_AdTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Label>()->text, "보상형 광고");
    // The close button is still hidden at this moment, yet its label already carries the text.
    EXPECT_EQ(overlay->adClose->gameObject()->GetComponentInChildren<engine::Label>(true)->text, "Close");
}

TEST_F(OverlayFixture, TheStoreConfirmationBuysOrCancelsThroughItsButtons) {
    platform.store().AddProduct({"gem_pack_small", "Gems x100", "$0.99"});
    int grants = 0;
    std::string failure;
    // Returning true from the first callback accepts the grant; the second callback keeps the
    // reason for a failure.
    auto buy = [&] {
        platform.store().Purchase(
            "gem_pack_small",
            [&](const StoreTransaction&) {
                ++grants;
                return true;
            },
            [&](const std::string&, const std::string& why) { failure = why; });
    };
    buy();
    e.Step(0.1f);
    ASSERT_TRUE(overlay->storePanel->activeSelf());
    EXPECT_EQ(overlay->storeProduct->text, "Gems x100\n$0.99");
    overlay->storeCancel->Click();
    e.Step(0.1f);
    e.Step(0.1f);
    EXPECT_EQ(failure, "cancelled");
    EXPECT_FALSE(overlay->storePanel->activeSelf());

    buy();
    e.Step(0.1f);
    overlay->storeBuy->Click();
    // Zero here covers two things: the cancelled purchase granted nothing, and the click itself
    // does not grant. The grant comes with the next step.
    EXPECT_EQ(grants, 0);
    e.Step(0.1f);
    EXPECT_EQ(grants, 1);
}

}  // namespace
