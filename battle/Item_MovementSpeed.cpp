/*
 * Starts the player's timed speed buff with the multiplier and duration from PickUpRules, then
 * destroys the item.
 */
#include "battle/Item_MovementSpeed.h"

#include "battle/Item.h"
#include "battle/PickUpRules.h"
#include "battle/Player.h"

void Item_MovementSpeed::ApplyEffect(Player& p, Item& item) {
    p.MovementSpeedBuff(PickUpRules::kMovementBuffMultiplier, PickUpRules::kMovementBuffTime);
    item.ItemDestroy();
}
