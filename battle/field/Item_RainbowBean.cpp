/*
 * Starts the player's timed buff before the emotion is shown, so the buff applies even when there
 * is no scene to show it.
 */
#include "battle/field/Item_RainbowBean.h"

#include "battle/field/Item.h"
#include "battle/field/PickUpRules.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"

void Item_RainbowBean::ApplyEffect(Player& p, Item& item) {
    p.RainbowBeanBuff(PickUpRules::kRainbowBeanBuffTime);
    if (GameScene* scene = GameScene::Instance()) scene->ShowPlayerEmotion(1, "", "game_rainBowItem");
    item.ItemDestroy();
}
