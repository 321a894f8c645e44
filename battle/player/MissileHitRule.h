// The one place where a missile's hit is decided, shared by the three missile kinds: the outright-kill
// roll, the critical roll, the damage (with the boss bonus) and the hit effect. Only a collider tagged
// "Monster" whose object carries a monster or a boss component is hit; anything else is ignored.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Rng;
}  // namespace engine

class Player;

class MissileHitRule {
public:
    enum class Outcome { Ignored, InstantKill, Hit };

    // Applies the rule for a missile at `missilePosition` whose trigger `other` entered.
    static Outcome Apply(Player& player, engine::Collider* other, engine::Vec3 missilePosition,
                         engine::Rng& rng);
};
