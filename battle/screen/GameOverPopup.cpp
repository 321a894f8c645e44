/*
 * Chooses between the claim button with its highlight and the loading cover from two flags, ad
 * loaded and reward paid, on enabling and again each frame; once paid, all three are hidden.
 */
#include "battle/screen/GameOverPopup.h"

#include "battle/stage/GameManager.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"

using namespace engine;

void GameOverPopup::UpdateClaim() {
    GameManager* gm = GameManager::Instance();
    bool paid = gm && gm->adsCompensated();
    bool loaded = AdsManager::isAdsLoaded && !paid;
    if (GameObject* s = Shining.Get()) s->SetActive(loaded);
    if (Button* b = Button_AdsClaim.Get()) b->gameObject()->SetActive(loaded);
    if (Button* b = Button_AdsLoading.Get()) b->gameObject()->SetActive(!AdsManager::isAdsLoaded && !paid);
}
