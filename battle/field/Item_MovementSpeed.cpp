/*
 * Hands factor and duration to the player in one call, so the pick-up can go at once.
 */
#include "battle/field/Item_MovementSpeed.h"

#include "battle/field/Item.h"
#include "battle/field/PickUpRules.h"
#include "battle/player/Player.h"

void Item_MovementSpeed::ApplyEffect(Player& p, Item& item) {
    p.MovementSpeedBuff(PickUpRules::kMovementBuffMultiplier, PickUpRules::kMovementBuffTime);
    item.ItemDestroy();
}
