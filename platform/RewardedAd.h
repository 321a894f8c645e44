// One simulated rewarded video ad, made for an ad unit id. Load asks the ad network (AdNetwork) for a
// video; Show puts it on screen as a full-screen countdown overlay that can be closed only when the
// countdown ends. Its six events are plain callbacks set by the owner; each runs from AdNetwork::Tick on
// the main thread, never inside the call (Load, Show, Close) that caused it.
//
// A viewing: Show → opening; the countdown runs; when it ends the viewer has earned the reward (reward
// earned), and closing the overlay (or, with no screen, the end of the countdown itself) sends closed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class AdNetwork;

struct AdError {
    std::string message;
};
struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

class RewardedAd {
public:
    enum class State { Idle, Loading, Loaded, FailedToLoad, Showing, Closed };

    RewardedAd(AdNetwork& network, std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void Load();
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Shows a loaded ad; an ad that is not loaded answers with failed-to-show.
    void Show();
    // The viewer's close button; refused (false) until the countdown has ended.
    bool Close();

    State state() const { return state_; }
    const std::string& adUnitId() const { return adUnitId_; }
    // Seconds of countdown left while showing.
    float RemainingSeconds() const { return remaining_; }
    bool CanClose() const { return state_ == State::Showing && remaining_ <= 0; }

    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const AdError&)> OnAdFailedToShow;
    std::function<void()> OnAdClosed;
    std::function<void(const AdReward&)> OnUserEarnedReward;

private:
    friend class AdNetwork;
    AdNetwork* network_;
    std::string adUnitId_;
    State state_ = State::Idle;
    float loadLeft_ = 0;
    float remaining_ = 0;
    bool rewarded_ = false;
    uint64_t id_ = 0;
};

}  // namespace platform
