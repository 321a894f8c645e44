/*
 * Multiplies row values by level growth: 105 hit points at 1.5 become 157.
 */
#include "battle/bosses/BossRules.h"

#include <cmath>

namespace BossRules {

BossStats Stats(float rowHp, float rowAttackDamage, float hpGrowth, float attackGrowth) {
    return {std::trunc(rowHp * hpGrowth), rowAttackDamage * attackGrowth};
}

}  // namespace BossRules
