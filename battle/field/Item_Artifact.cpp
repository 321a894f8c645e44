/*
 * Shows the find, removes the pick-up and raises the run's count; the count does not depend on a
 * scene being there to show it.
 */
#include "battle/field/Item_Artifact.h"

#include "battle/field/Item.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"

void Item_Artifact::ApplyEffect(Player&, Item& item) {
    if (GameScene* scene = GameScene::Instance()) scene->ShowPlayerEmotion(1, "", "game_getArtifact");
    item.ItemDestroy();
    if (GameManager* gm = GameManager::Instance()) gm->artifactGetCount += 1;
}
