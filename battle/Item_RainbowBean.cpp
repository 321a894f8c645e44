/*
 * Starts the player's timed rainbow bean buff, shows its emotion if a scene exists, and destroys
 * the item either way.
 */
#include "battle/Item_RainbowBean.h"

#include "battle/GameScene.h"
#include "battle/Item.h"
#include "battle/PickUpRules.h"
#include "battle/Player.h"

void Item_RainbowBean::ApplyEffect(Player& p, Item& item) {
    p.RainbowBeanBuff(PickUpRules::kRainbowBeanBuffTime);
    if (GameScene* scene = GameScene::Instance()) scene->ShowPlayerEmotion(1, "", "game_rainBowItem");
    item.ItemDestroy();
}
