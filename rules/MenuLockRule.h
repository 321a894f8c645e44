// Which hub menus are open at a user level: Character and Shop from level 2, Invest from 3, Achievement
// from 4, Skill from 5, Awakening from 6 and Shelter from 8; level 1 has every menu closed and level 7
// opens nothing new. The same levels make the feature tutorials pending.
#pragma once

class MenuLockRule {
public:
    struct Menus {
        bool character = false, shop = false, invest = false, achievement = false, skill = false,
             awakening = false, shelter = false;
        bool operator==(const Menus&) const = default;
    };

    static Menus OpenAt(int userLevel);
};
