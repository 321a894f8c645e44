// What a hit shows: which of the three damage-label pools the label comes from (skill before critical
// before normal) and its text, "-" followed by the whole points lost (core/DamageText, which the hub's
// idle fight shows too). Monsters and bosses share these.
#pragma once

#include <string>

enum class DamageLabelKind { Normal, Critical, Skill };

namespace DamageLabelRules {

// How long a pooled damage label stays out, and how long a miss label lives.
inline constexpr float kLabelLifetime = 0.3f;

DamageLabelKind KindOf(bool critical, bool skill);
// "-" and (oldHp - newHp) truncated towards zero, in plain decimal digits: a loss of 0.7 reads "-0".
std::string DamageText(float newHp, float oldHp);

}  // namespace DamageLabelRules
