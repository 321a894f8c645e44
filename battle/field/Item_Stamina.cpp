/*
 * With 50 stamina and a multiplier of 1.2, the setter is asked for 86.
 */
#include "battle/field/Item_Stamina.h"

#include "battle/field/Item.h"
#include "battle/field/PickUpRules.h"
#include "battle/player/Player.h"

void Item_Stamina::ApplyEffect(Player& p, Item& item) {
    p.Stamina(PickUpRules::StaminaAfterPickUp(p.Stamina(), p.multiplier_ItemBuff_Stamina));
    item.ItemDestroy();
}
