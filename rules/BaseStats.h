// The player character's stats before any artifact or awakening: the character row's figures, with
// attack damage the product of the base attack, the character level's growth and the three book
// factors, in this one order, in 32-bit floats. The hub's power figure and the battle player's starting
// stats both start from it; how each side finds the rows (the hub refuses a record outside the tables,
// the battle holds each level within its table) stays with the caller.
#pragma once

#include "core/tables/CharacterTableData.h"

struct BaseStats {
    float attackDamage = 0;
    float attackSpeed = 0;
    float maxHp = 0;
    float movementSpeed = 0;
    float maxStamina = 0;
    float staminaRestore = 0;
    float criticalChance = 0;
    float criticalDamage = 0;

    // `levelGrowth` is the character level's attack growth; the three factors are the book levels'
    // buff amounts.
    static BaseStats Combine(const CharacterTableData& character, float levelGrowth, float artifactBook,
                             float skillBook, float tipBook);
};
