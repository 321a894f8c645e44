#include "battle/effects/DamageLabelRules.h"

#include <cmath>
#include <cstdio>

namespace DamageLabelRules {

DamageLabelKind KindOf(bool critical, bool skill) {
    if (skill) return DamageLabelKind::Skill;
    if (critical) return DamageLabelKind::Critical;
    return DamageLabelKind::Normal;
}

std::string DamageText(float newHp, float oldHp) {
    double loss = std::trunc(static_cast<double>(oldHp) - static_cast<double>(newHp));
    if (!std::isfinite(loss)) loss = 0;
    if (loss == 0) loss = 0;  // a negative zero prints as 0
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", loss);
    return std::string("-") + digits;
}

}  // namespace DamageLabelRules
