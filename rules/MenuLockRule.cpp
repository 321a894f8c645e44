/*
 * Compares the user level with fixed minimums, so a menu that is open stays open at higher levels.
 */
#include "rules/MenuLockRule.h"

MenuLockRule::Menus MenuLockRule::OpenAt(int userLevel) {
    Menus m;
    m.character = m.shop = userLevel >= 2;
    m.invest = userLevel >= 3;
    m.achievement = userLevel >= 4;
    m.skill = userLevel >= 5;
    m.awakening = userLevel >= 6;
    m.shelter = userLevel >= 8;
    return m;
}
