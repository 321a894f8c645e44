// The arithmetic of the battle's pick-ups and dropped gold, as plain functions: how a pulled pick-up
// closes on the player, what the health and stamina pick-ups give, which upgrade a mirtlet raises and
// the term of its notice, and one frame of a gold coin's flight. The components call these and do
// nothing else of substance, so the rules are tested without the engine.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Rng;
}

namespace PickUpRules {

// A pulled pick-up's speed in units per second, and a stamina pick-up's base amount.
inline constexpr float kForcedMoveSpeed = 5;
inline constexpr float kStaminaAmount = 30;
// Gold waits this long where it dropped, then flies; it is taken within this distance of the player.
inline constexpr float kGoldFlyDelay = 1.5f;
inline constexpr float kGoldFlySpeed = 10;
inline constexpr float kGoldTakeDistance = 0.3f;
// The movement-speed pick-up's factor and seconds, the rainbow bean's seconds.
inline constexpr float kMovementBuffMultiplier = 1.3f;
inline constexpr float kMovementBuffTime = 5;
inline constexpr float kRainbowBeanBuffTime = 5;
// Upgrade kinds a mirtlet can raise (0 attack damage ... 4 rotation speed).
inline constexpr int kMirtletKinds = 5;

// One frame of a pulled pick-up: its tracked position moves `dt` × `speed` along the unit vector from
// `current` (where the object is now) to the player. Standing on the player it stays put.
engine::Vec3 ForcedMoveStep(engine::Vec3 tracked, engine::Vec3 current, engine::Vec3 playerPosition, float dt,
                            float speed = kForcedMoveSpeed);

// The hit points a health pick-up asks the damage gate for: one plus the awakening bonus (the gate caps it).
float HealthAfterPickUp(float hp, float addItemBuffHp);
// The stamina a stamina pick-up asks for: 30 × the multiplier on top (the stamina clamp caps it).
float StaminaAfterPickUp(float stamina, float multiplierItemBuffStamina);

// The upgrade kind of a mirtlet: a whole number drawn uniformly from 0 to 4.
int DrawMirtletKind(engine::Rng& rng);
// The notice's term for kind 0 ... 4 ("mirtletbuff_attackdamagecount_up" ...), empty for any other.
std::string MirtletBuffTerm(int kind);

// One frame of dropped gold.
struct GoldStep {
    engine::Vec3 position;
    float flyDelay = 0;
    bool taken = false;  // close enough to the player: the coin goes back to its pool
};
// While the delay runs only the delay shrinks; afterwards the coin closes the fraction
// min(1, dt × speed) of its distance to the player and is taken within 0.3 units.
GoldStep GoldFlyStep(engine::Vec3 position, engine::Vec3 playerPosition, float flyDelay, float dt,
                     float flySpeed = kGoldFlySpeed);

}  // namespace PickUpRules
