#include "hub/RewardNotice.h"

#include "core/LocManager.h"
#include "hub/MainScene.h"

// Until the notice frames are built the title is shown as the hub's large message.
void RewardNotice::ShowSmall(MainScene& hub, const std::string& titleTerm, const std::vector<RewardEntry>&) {
    hub.ShowSplashMessage_Outgame_Large(LocManager::Instance()->Translate(titleTerm));
}

void RewardNotice::ShowLarge(MainScene&, const std::vector<RewardEntry>&) {}
