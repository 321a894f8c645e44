/*
 * Picks a hit's label kind and hands its loss to the shared text formatter.
 */
#include "battle/effects/DamageLabelRules.h"

#include "core/DamageText.h"

namespace DamageLabelRules {

DamageLabelKind KindOf(bool critical, bool skill) {
    if (skill) return DamageLabelKind::Skill;
    if (critical) return DamageLabelKind::Critical;
    return DamageLabelKind::Normal;
}

std::string DamageText(float newHp, float oldHp) {
    // Widened before subtracting to avoid float rounding; 100 down to 75.5 loses 24.5 and reads
    // "-24".
    return DamageText::Loss(static_cast<double>(oldHp) - static_cast<double>(newHp));
}

}  // namespace DamageLabelRules
