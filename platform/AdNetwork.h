// The simulated ad network behind RewardedAd: it loads videos after a short delay, fails loads for an
// unknown unit id or while offline (each consecutive failure makes the next load wait longer, up to a
// cap), runs the countdown of the ad on screen and sends every ad event from Tick, on the main thread.
// With no screen attached (headless) an ad on screen closes itself when its countdown ends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class RewardedAd;

struct AdNetworkOptions {
    float loadSeconds = 1.0f;       // time a load takes
    float showSeconds = 5.0f;       // countdown of a video on screen
    float retryBaseSeconds = 1.0f;  // extra wait after the first failed load; doubles per failure
    float retryMaxSeconds = 60.0f;
    // Closes the ad at the end of its countdown (no screen to show a close button on).
    bool autoClose = true;
};

class AdNetwork {
public:
    explicit AdNetwork(std::string validUnitId, AdNetworkOptions options = {});
    ~AdNetwork();

    // Advances loads and countdowns by dt seconds (real time) and sends the events that are due.
    void Tick(float dt);
    void SetOnline(bool online) { online_ = online; }
    void SetAutoClose(bool autoClose) { options_.autoClose = autoClose; }
    bool online() const { return online_; }
    // The ad on screen, if any (the overlay draws it).
    RewardedAd* ShowingAd() const;
    int consecutiveLoadFailures() const { return failures_; }
    const AdNetworkOptions& options() const { return options_; }

private:
    friend class RewardedAd;
    void Attach(RewardedAd* ad);
    void Detach(RewardedAd* ad);
    void StartLoad(RewardedAd& ad);
    void StartShow(RewardedAd& ad);
    void RequestClose(RewardedAd& ad);
    void Post(uint64_t adId, std::function<void(RewardedAd&)> event);

    struct Event {
        uint64_t adId;
        std::function<void(RewardedAd&)> fire;
    };
    std::string validUnitId_;
    AdNetworkOptions options_;
    bool online_ = true;
    int failures_ = 0;
    uint64_t nextId_ = 1;
    std::vector<RewardedAd*> ads_;
    std::vector<Event> events_;
};

}  // namespace platform
