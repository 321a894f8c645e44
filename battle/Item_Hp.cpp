/*
 * Writes the health that PickUpRules works out back to the player, then destroys the item.
 */
#include "battle/Item_Hp.h"

#include "battle/Item.h"
#include "battle/PickUpRules.h"
#include "battle/Player.h"

void Item_Hp::ApplyEffect(Player& p, Item& item) {
    p.Hp(PickUpRules::HealthAfterPickUp(p.Hp(), p.add_ItemBuff_Hp));
    item.ItemDestroy();
}
