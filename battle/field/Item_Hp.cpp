/*
 * With 3 hit points and a bonus of 1, the setter is asked for 5.
 */
#include "battle/field/Item_Hp.h"

#include "battle/field/Item.h"
#include "battle/field/PickUpRules.h"
#include "battle/player/Player.h"

void Item_Hp::ApplyEffect(Player& p, Item& item) {
    p.Hp(PickUpRules::HealthAfterPickUp(p.Hp(), p.add_ItemBuff_Hp));
    item.ItemDestroy();
}
