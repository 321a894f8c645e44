/*
 * Replaces the base removal with a delayed Destroy after kLifeTime seconds.
 */
#include "battle/bosses/LineDodge.h"

#include "engine/core/Engine.h"

using namespace engine;

void LineDodge::DestroyDodge() {
    Destroy(gameObject(), kLifeTime);
}
