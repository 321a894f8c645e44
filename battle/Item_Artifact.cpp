/*
 * Shows the artifact emotion, destroys the item and adds one to the battle's artifact count;
 * without a scene or manager the item still goes.
 */
#include "battle/Item_Artifact.h"

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Item.h"
#include "battle/Player.h"

void Item_Artifact::ApplyEffect(Player&, Item& item) {
    if (GameScene* scene = GameScene::Instance()) scene->ShowPlayerEmotion(1, "", "game_getArtifact");
    item.ItemDestroy();
    if (GameManager* gm = GameManager::Instance()) gm->artifactGetCount += 1;
}
