/*
 * Computes pick-up results from the arguments alone; no function here keeps state, so callers
 * store what comes back. Caps on health and stamina are left to the player's setters.
 */
#include "battle/field/PickUpRules.h"

#include <algorithm>

#include "engine/util/Random.h"

using namespace engine;

namespace PickUpRules {

Vec3 ForcedMoveStep(Vec3 tracked, Vec3 current, Vec3 playerPosition, float dt, float speed) {
    Vec3 d = (playerPosition - current).Normalized();
    return tracked + d * (dt * speed);
}

float HealthAfterPickUp(float hp, float addItemBuffHp) {
    return hp + (addItemBuffHp + 1);
}

float StaminaAfterPickUp(float stamina, float multiplierItemBuffStamina) {
    return stamina + kStaminaAmount * multiplierItemBuffStamina;
}

int DrawMirtletKind(Rng& rng) {
    // The upper bound is exclusive: 5 kinds give 0 to 4.
    return rng.Range(0, kMirtletKinds);
}

std::string MirtletBuffTerm(int kind) {
    static const char* const terms[kMirtletKinds] = {
        "mirtletbuff_attackdamagecount_up", "mirtletbuff_normalmissilecount_up",
        "mirtletbuff_rotationmissilecount_up", "mirtletbuff_attackspeedcount_up",
        "mirtletbuff_rotationspeedcount_up"};
    // The check must come before the lookup, which would otherwise read outside the table.
    if (kind < 0 || kind >= kMirtletKinds) return {};
    return terms[kind];
}

GoldStep GoldFlyStep(Vec3 position, Vec3 playerPosition, float flyDelay, float dt, float flySpeed) {
    GoldStep out{position, flyDelay, false};
    if (flyDelay > 0) {
        // The frame that ends the delay does not move the coin: 0.01 s left minus a 0.02 s frame
        // gives -0.01, and flight starts on the next call.
        out.flyDelay = flyDelay - dt;
        return out;
    }
    // At 0.02 s and speed 10 a coin 5 units away closes a fifth, to 4 units. The cap at 1 keeps a
    // long frame from carrying it past the player.
    out.position = Vec3::Lerp(position, playerPosition, std::min(1.f, dt * flySpeed));
    out.taken = Vec3::Distance(playerPosition, out.position) < kGoldTakeDistance;
    return out;
}

}  // namespace PickUpRules
