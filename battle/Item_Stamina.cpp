/*
 * Writes the stamina that PickUpRules works out back to the player, then destroys the item.
 */
#include "battle/Item_Stamina.h"

#include "battle/Item.h"
#include "battle/PickUpRules.h"
#include "battle/Player.h"

void Item_Stamina::ApplyEffect(Player& p, Item& item) {
    p.Stamina(PickUpRules::StaminaAfterPickUp(p.Stamina(), p.multiplier_ItemBuff_Stamina));
    item.ItemDestroy();
}
