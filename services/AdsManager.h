// Keeps one rewarded ad loading or loaded at all times, shows it on request and reports through three
// static flags whether an ad is ready (`isAdsLoaded`), on screen (`isWatchingStatus`) and earned
// (`isWatchingComplete`). The callers grant their own rewards by watching those flags:
//   1. while the offer is on screen, show the watch control only while `isAdsLoaded` is set;
//   2. the watch button runs `Show`, then the caller's waiting routine;
//   3. the waiting routine forgets a completion left over from an earlier ad (`ForgetStaleCompletion`),
//      waits while `IsWaitingForAd()`, then grants once if `isWatchingComplete` is set and clears it.
// The manager itself only counts the ad in the player record: `totalAdsCount` rises here, once per ad
// watched to its reward, and nowhere else (the caller's save of the reward names it).
// The flags are static, so every scene and every caller sees the same state.
#pragma once

#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"

namespace platform {
class AdNetwork;
class RewardedAd;
struct AdError;
struct AdReward;
}  // namespace platform

class UserData;

class AdsManager : public MonoSingleton<AdsManager> {
public:
    // The rewarded ad unit in use (a deployment setting).
    std::string adUnitId;
    std::unique_ptr<platform::RewardedAd> rewardedAd;

    static inline bool isAdsLoaded = false;
    static inline bool isWatchingStatus = false;
    static inline bool isWatchingComplete = false;

    engine::Ref<UserData> userData;
    // The ad network to use; nullptr: the platform's.
    platform::AdNetwork* network = nullptr;

    AdsManager();
    ~AdsManager() override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RequestRewardedAd();
    // Shows the loaded ad, or the next one as soon as it has loaded. A press while a show is already on its
    // way or on screen does nothing, so repeated presses never stack shows.
    void Show();
    static bool ShowUnderway() { return IsWaitingForAd(); }
    // A Show is waiting for its ad to load, or an ad is on screen.
    static bool IsWaitingForAd() { return isWatchingStatus || pendingShows > 0; }
    // Clears a completion that no waiting routine consumed (it belongs to an earlier ad).
    static void ForgetStaleCompletion() { isWatchingComplete = false; }
    // Back to the state of a fresh start (tests).
    static void ResetFlags();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const platform::AdError& error);
    void HandleOnAdOpening();
    void HandleOnAdFailedToShow(const platform::AdError& error);
    void HandleOnAdClosed();
    void HandleOnUserEarnedReward(const platform::AdReward& reward);

    // Pause before the next load after a failed one: 1 s, doubling up to kMaxLoadRetryDelay; back to 1 s
    // after a load that succeeds.
    static constexpr float kMaxLoadRetryDelay = 32.f;
    float loadRetryDelay = 1.f;

private:
    static inline int pendingShows = 0;
    // The ad in `rewardedAd` has been counted in `totalAdsCount`.
    bool rewardCounted_ = false;

    // While an ad is on screen no ad is ready: the flag comes back with the next loaded ad.
    static void MarkShowing();
    engine::Routine RetryLoadLater(float seconds);
    engine::RoutineHandle retryLoad_;

    platform::AdNetwork* Network() const;
    void RegisterAdEvents();
    engine::Routine MarkAdsLoadedLater();
    engine::Routine ShowWhenLoaded();
};
