/*
 * Copies a character row into a stat block, scaling attack damage alone by the four factors and
 * taking the other seven figures as they stand.
 */
#include "rules/BaseStats.h"

BaseStats BaseStats::Combine(const CharacterTableData& c, float levelGrowth, float artifactBook,
                             float skillBook, float tipBook) {
    BaseStats s;
    // One product, left to right: base, level, artifact book, skill book, tip book.
    s.attackDamage = c.attackdamage;
    // Each float product is rounded, so another order could change the last digits.
    s.attackDamage = s.attackDamage * levelGrowth;
    s.attackDamage = s.attackDamage * artifactBook;
    s.attackDamage = s.attackDamage * skillBook;
    s.attackDamage = s.attackDamage * tipBook;
    s.attackSpeed = c.attackspeed;
    s.maxHp = c.hp;
    s.movementSpeed = c.movementspeed;
    s.maxStamina = c.stamina;
    s.staminaRestore = c.staminarestore;
    s.criticalChance = c.criticalchance;
    s.criticalDamage = c.criticaldamage;
    return s;
}
