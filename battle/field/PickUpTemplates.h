// The templates of the battle's pick-ups, each with its own shape and colour and a gentle bob: health (a
// red heart-like circle), stamina (a green diamond), speed (a cyan arrow), the rainbow bean (a magenta
// star), the mirtlet (a violet gem) and the stage's artifact (a large gold star in a ring). Also the
// player's pick-up range and the mirtlet notice of the battle screen.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

class Player;

class PickUpTemplates {
public:
    // Radius of a pick-up's trigger and of the pick-up range before the player's multiplier.
    static constexpr float kPickUpRadius = 0.35f;
    static constexpr float kRangeRadius = 1.5f;

    static engine::Template Item_Hp();
    static engine::Template Item_Stamina();
    static engine::Template Item_MovementSpeed();
    static engine::Template Item_RainbowBean();
    static engine::Template Item_Mirtlet();
    static engine::Template Item_Artifact();
    // The spawner's list, by pick-up kind: 0 health, 1 stamina, 2 speed, 3 rainbow bean, 4 mirtlet.
    static std::vector<engine::Template> ItemObjects();

    // The pick-up range following `player` (an untagged 3-D trigger).
    static engine::GameObject* CreateItemDetector(Player* player);
    // The mirtlet notice: the five upgrade images, the placeholder and the name label, by their names.
    static engine::Template MirtletBuffSlot();
};
