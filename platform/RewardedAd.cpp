/*
 * Hands an ad's requests to its AdNetwork, which alone moves the ad's state. The ad is attached
 * from construction to destruction, so the network must outlive it.
 */
#include "platform/RewardedAd.h"

#include "platform/AdNetwork.h"

namespace platform {

RewardedAd::RewardedAd(AdNetwork& network, std::string adUnitId)
    : network_(&network), adUnitId_(std::move(adUnitId)) {
    network_->Attach(this);
}

RewardedAd::~RewardedAd() {
    network_->Detach(this);
}

void RewardedAd::Load() {
    // Only an idle, failed or closed ad starts a new load.
    if (state_ == State::Loading || state_ == State::Loaded || state_ == State::Showing) return;
    network_->StartLoad(*this);
}

void RewardedAd::Show() {
    network_->StartShow(*this);
}

bool RewardedAd::Close() {
    if (!CanClose()) return false;
    network_->RequestClose(*this);
    return true;
}

}  // namespace platform
