#include "services/AdsManager.h"

#include <algorithm>

#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"
#include "platform/RewardedAd.h"

using namespace engine;

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
    userData = UserData::Instance();
    if (adUnitId.empty() && platform::Platform::HasCurrent())
        adUnitId = platform::Platform::Current().settings().adUnitId;
}

void AdsManager::Start() {
    RequestRewardedAd();
}

// The ad dies with the manager: nothing is on screen or on its way any more.
void AdsManager::OnDestroy() {
    rewardedAd.reset();
    pendingShows = 0;
    isWatchingStatus = false;
}

// Its waiting shows stop with the object.
void AdsManager::OnDisable() {
    pendingShows = 0;
}

void AdsManager::ResetFlags() {
    isAdsLoaded = false;
    isWatchingStatus = false;
    isWatchingComplete = false;
    pendingShows = 0;
}

platform::AdNetwork* AdsManager::Network() const {
    if (network) return network;
    if (platform::Platform::HasCurrent()) return &platform::Platform::Current().ads();
    return nullptr;
}

void AdsManager::RequestRewardedAd() {
    platform::AdNetwork* net = Network();
    if (!net) {
        Log::Error("Rewarded ad not requested: no ad network");
        return;
    }
    rewardedAd = std::make_unique<platform::RewardedAd>(*net, adUnitId);
    rewardCounted_ = false;
    RegisterAdEvents();
    rewardedAd->Load();
}

// The handlers reach the manager through a reference, so an event that arrives after the manager died
// does nothing.
void AdsManager::RegisterAdEvents() {
    Ref<AdsManager> self = this;
    rewardedAd->OnAdLoaded = [self] {
        if (AdsManager* m = self.Get()) m->HandleOnAdLoaded();
    };
    rewardedAd->OnAdFailedToLoad = [self](const platform::AdError& e) {
        if (AdsManager* m = self.Get()) m->HandleOnAdFailedToLoad(e);
    };
    rewardedAd->OnAdOpening = [self] {
        if (AdsManager* m = self.Get()) m->HandleOnAdOpening();
    };
    rewardedAd->OnAdFailedToShow = [self](const platform::AdError& e) {
        if (AdsManager* m = self.Get()) m->HandleOnAdFailedToShow(e);
    };
    rewardedAd->OnAdClosed = [self] {
        if (AdsManager* m = self.Get()) m->HandleOnAdClosed();
    };
    rewardedAd->OnUserEarnedReward = [self](const platform::AdReward& r) {
        if (AdsManager* m = self.Get()) m->HandleOnUserEarnedReward(r);
    };
}

void AdsManager::Show() {
    if (!gameObject()->activeInHierarchy() || ShowUnderway()) return;
    StartRoutine(ShowWhenLoaded());
}

void AdsManager::MarkShowing() {
    isWatchingStatus = true;
    isAdsLoaded = false;
}

// Tests the ad object's own loaded state, not `isAdsLoaded`; while it waits, callers keep waiting too.
Routine AdsManager::ShowWhenLoaded() {
    ++pendingShows;
    while (!rewardedAd || !rewardedAd->IsLoaded()) co_await NextFrame();
    rewardedAd->Show();
    MarkShowing();
    if (pendingShows > 0) --pendingShows;
}

void AdsManager::HandleOnAdLoaded() {
    Log::Info("광고 로드 성공!");
    loadRetryDelay = 1.f;
    if (gameObject()->activeInHierarchy()) StartRoutine(MarkAdsLoadedLater());
}

Routine AdsManager::MarkAdsLoadedLater() {
    co_await WaitSeconds(5);
    // An ad shown within those 5 s is no longer ready; the next one raises the flag in its turn.
    if (rewardedAd && rewardedAd->IsLoaded()) isAdsLoaded = true;
}

void AdsManager::HandleOnAdFailedToLoad(const platform::AdError& error) {
    Log::Info("광고 로드 실패! " + error.message);
    isAdsLoaded = false;
    const float delay = loadRetryDelay;
    loadRetryDelay = std::min(loadRetryDelay * 2, kMaxLoadRetryDelay);
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine(retryLoad_);
    retryLoad_ = StartRoutine(RetryLoadLater(delay));
}

// Without a network every load fails at once; the pause keeps the retries from running every frame.
Routine AdsManager::RetryLoadLater(float seconds) {
    co_await WaitRealtime(seconds);
    RequestRewardedAd();
}

void AdsManager::HandleOnAdOpening() {}

// A show that failed leaves nothing on screen: the waiting callers are let go (they grant nothing) and a
// fresh ad is requested, instead of keeping `isWatchingStatus` up for ever.
void AdsManager::HandleOnAdFailedToShow(const platform::AdError& error) {
    Log::Warning("Rewarded ad failed to show: " + error.message);
    isWatchingStatus = false;
    RequestRewardedAd();
}

void AdsManager::HandleOnAdClosed() {
    isWatchingStatus = false;
    RequestRewardedAd();
}

// The one place `totalAdsCount` rises: once per ad watched to its reward, never for an offer opened or
// an ad closed early; a second reward event of the same ad neither counts nor pays again.
void AdsManager::HandleOnUserEarnedReward(const platform::AdReward&) {
    isWatchingStatus = false;
    if (rewardCounted_) return;
    rewardCounted_ = true;
    isWatchingComplete = true;
    if (UserData* u = userData.Get()) u->totalAdsCount += 1;
}
