// Shows the damage number of a hit on a monster or a boss: a label from the pool its kind names (skill
// before critical before normal), with the loss as text, placed over the world point through the battle
// screen's cameras.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace DamageLabels {
// The label shown, or nullptr when the battle has no such pool.
engine::GameObject* Show(engine::Vec3 worldPoint, float newHp, float oldHp, bool critical, bool skill);
}  // namespace DamageLabels
