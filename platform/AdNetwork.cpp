#include "platform/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/RewardedAd.h"

namespace platform {

AdNetwork::AdNetwork(std::string validUnitId, AdNetworkOptions options)
    : validUnitId_(std::move(validUnitId)), options_(options) {}

// Ads outliving their network must not call back into it; the game owns both for the whole run.
AdNetwork::~AdNetwork() = default;

void AdNetwork::Attach(RewardedAd* ad) {
    ad->id_ = nextId_++;
    ads_.push_back(ad);
}

void AdNetwork::Detach(RewardedAd* ad) {
    ads_.erase(std::remove(ads_.begin(), ads_.end(), ad), ads_.end());
}

RewardedAd* AdNetwork::ShowingAd() const {
    for (RewardedAd* ad : ads_)
        if (ad->state_ == RewardedAd::State::Showing) return ad;
    return nullptr;
}

void AdNetwork::Post(uint64_t adId, std::function<void(RewardedAd&)> event) {
    events_.push_back({adId, std::move(event)});
}

// After consecutive failed loads the next one waits longer: base, 2 x base, 4 x base ... up to the cap.
void AdNetwork::StartLoad(RewardedAd& ad) {
    ad.state_ = RewardedAd::State::Loading;
    float backoff = failures_ == 0
                        ? 0.f
                        : std::min(options_.retryMaxSeconds,
                                   options_.retryBaseSeconds * std::pow(2.f, float(failures_ - 1)));
    ad.loadLeft_ = options_.loadSeconds + backoff;
}

void AdNetwork::StartShow(RewardedAd& ad) {
    if (ad.state_ != RewardedAd::State::Loaded || ShowingAd()) {
        std::string why =
            ad.state_ == RewardedAd::State::Loaded ? "another ad is on screen" : "the ad is not loaded";
        Post(ad.id_, [why](RewardedAd& a) {
            if (auto f = a.OnAdFailedToShow) f(AdError{why});
        });
        return;
    }
    ad.state_ = RewardedAd::State::Showing;
    ad.remaining_ = options_.showSeconds;
    ad.rewarded_ = false;
    Post(ad.id_, [](RewardedAd& a) {
        if (auto f = a.OnAdOpening) f();
    });
}

void AdNetwork::RequestClose(RewardedAd& ad) {
    ad.state_ = RewardedAd::State::Closed;
    Post(ad.id_, [](RewardedAd& a) {
        if (auto f = a.OnAdClosed) f();
    });
}

// Events posted before this tick go first; the timers then post theirs, and all of them are sent here.
// Events posted by the handlers themselves wait for the next tick.
void AdNetwork::Tick(float dt) {
    for (RewardedAd* ad : std::vector<RewardedAd*>(ads_)) {
        if (ad->state_ == RewardedAd::State::Loading) {
            ad->loadLeft_ -= dt;
            if (ad->loadLeft_ > 0) continue;
            if (online_ && ad->adUnitId_ == validUnitId_) {
                ad->state_ = RewardedAd::State::Loaded;
                failures_ = 0;
                Post(ad->id_, [](RewardedAd& a) {
                    if (auto f = a.OnAdLoaded) f();
                });
            } else {
                ad->state_ = RewardedAd::State::FailedToLoad;
                ++failures_;
                std::string why = online_ ? "no ad unit " + ad->adUnitId_ : "no network connection";
                Post(ad->id_, [why](RewardedAd& a) {
                    if (auto f = a.OnAdFailedToLoad) f(AdError{why});
                });
            }
        } else if (ad->state_ == RewardedAd::State::Showing) {
            ad->remaining_ = std::max(0.f, ad->remaining_ - dt);
            if (ad->remaining_ > 0) continue;
            if (!ad->rewarded_) {
                ad->rewarded_ = true;
                Post(ad->id_, [](RewardedAd& a) {
                    if (auto f = a.OnUserEarnedReward) f(AdReward{});
                });
            }
            if (options_.autoClose) RequestClose(*ad);
        }
    }
    std::vector<Event> due;
    due.swap(events_);
    for (Event& e : due) {
        // An ad dropped by its owner sends nothing more. Handlers are copied before they run, since a
        // handler may replace (and so destroy) its own ad.
        auto it = std::find_if(ads_.begin(), ads_.end(), [&](RewardedAd* a) { return a->id_ == e.adId; });
        if (it != ads_.end()) e.fire(**it);
    }
}

}  // namespace platform
