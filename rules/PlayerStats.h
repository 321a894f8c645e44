// The player character's stats as the hub computes them: the selected character's base row, the
// character level, the three book levels, the equipped artifacts and the awakening levels combined into one
// set of numbers. The base figures and the effects come from the same rules as the battle player's start
// (BaseStats, StatEffects), so the hub's power figure matches the battle's own calculation. `Compute` is
// a plain rule over the record and the tables.
#pragma once

#include "rules/StatEffects.h"

class DesignTables;
struct UserRecord;

class PlayerStats {
public:
    float attackDamage = 0;
    float attackSpeed = 0;
    float maxHp = 0;
    float movementSpeed = 0;
    float maxStamina = 0;
    float staminsRestore = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    float add_ItemBuff_Hp = 0;
    float multiplier_ItemBuff_Stamina = 1;
    float add_GetMoreItem = 0;
    float multiplier_GetMoreGold = 1;
    float multiplier_BossMoreDamage = 1;
    float multiplier_ItemGetRange = 1;
    float add_InstantDeath = 0;
    float add_Stats_Dodge = 0;
    float damageMultiplier = 1;
    float attackSpeedMultiplier = 1;
    float movementSpeedMultiplier = 1;
    float itemBuffTimeMultiplier_RainbowBean = 1;
    float itemBuffTimeMultiplier_MovementSpeed = 1;
    float normalMissileCount = 1;
    float attackSpeedCount = 0;
    float rotationMissileCount = 0;
    float rotationSpeedCount = 0;
    float calAttackDamage = 0;
    float calHp = 0;
    float buffAmount_Artifact = 0;
    float buffAmount_Skill = 0;
    float buffAmount_Tip = 0;

    // Recomputes every stat from the record, with `character` the character-table row used. A record that
    // points outside the character, character-level or book-level tables changes nothing and gives false.
    bool Compute(const UserRecord& record, const DesignTables& tables, int character = 0);

    void ApplyEquippedArtifacts(const UserRecord& record, const DesignTables& tables);
    void ApplyArtifactMainStat(const char* type, float amount);
    void ApplyArtifactSubStat(const char* subtype, float amount);
    void ApplyAwakenings(const UserRecord& record, const DesignTables& tables);
    void ApplyAwakeningStat(const char* type, float amount);

private:
    void ResetModifiers();
    void Apply(const StatEffect& effect);
};
