// What an equipped artifact and a raised awakening ability do to the player's stats: which stat each
// effect name moves and by how much. An artifact's main effect adds element 0 of its `value`, its second
// effect element 0 of its `subvalue`; an awakening at level L adds element L - 1 of its `value`, and at
// its row's `maxcount` or above it also multiplies attack damage by its `maxcountbonus`. Unknown names
// move nothing. The hub's stats and the battle player's start both read their effects here and apply
// them each in their own way (the battle through the player's setters).
#pragma once

#include <optional>
#include <string>

#include "core/tables/ArtifactTableData.h"
#include "core/tables/AwakeningTableData.h"

enum class StatTarget {
    None,
    // Artifact main effects.
    DamageMultiplier,
    MaxHp,
    MaxStamina,
    GetMoreItem,
    // Artifact second effects (the upgrade counters).
    NormalMissileCount,
    RotationMissileCount,
    AttackSpeedCount,
    RotationSpeedCount,
    // Awakening abilities.
    CriticalChance,
    ItemBuffHp,
    Dodge,
    ItemBuffStamina,
    CriticalDamage,
    MovementSpeedMultiplier,
    InstantDeath,
    ItemGetRange,
    BossMoreDamage,
};

struct StatEffect {
    StatTarget target = StatTarget::None;
    float amount = 0;
};

class StatEffects {
public:
    static StatTarget ArtifactMainTarget(const std::string& type);
    static StatTarget ArtifactSubTarget(const std::string& subtype);
    static StatTarget AwakeningTarget(const std::string& type);

    static StatEffect ArtifactMain(const ArtifactTableData& row);
    static StatEffect ArtifactSub(const ArtifactTableData& row);
    // None when the row has no value for `level` (levels start at 1).
    static std::optional<StatEffect> Awakening(const AwakeningTableData& row, int level);
    // The attack-damage factor of an ability at `level`: its bonus once maxed, else none.
    static std::optional<float> AwakeningMaxBonus(const AwakeningTableData& row, int level);
};
