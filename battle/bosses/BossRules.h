// The boss's numbers as plain functions: its hit points and touch damage from its monster-table row and
// the level row of the stage's starting monster level (hit points always grow with the level and are
// truncated to a whole number; the touch damage keeps its fraction).
#pragma once

struct BossStats {
    float maxHp = 0;
    float attackDamage = 0;
};

namespace BossRules {

// How long the warning sign stays once shown, and the hit flash's red moment.
inline constexpr float kWarningSignTime = 2;
inline constexpr float kHitFlashTime = 0.05f;

BossStats Stats(float rowHp, float rowAttackDamage, float hpGrowth, float attackGrowth);

}  // namespace BossRules
