/*
 * Schedules the object's removal kLifeTime seconds after DestroyDodge is called.
 */
#include "battle/bosses/HandDodge.h"

#include "engine/core/Engine.h"

using namespace engine;

void HandDodge::DestroyDodge() {
    Destroy(gameObject(), kLifeTime);
}
