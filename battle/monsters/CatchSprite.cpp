/*
 * Showing the mark starts its own removal, so whoever activates it needs no timer.
 */
#include "battle/monsters/CatchSprite.h"

#include "engine/core/Engine.h"

void CatchSprite::OnEnable() {
    engine::Destroy(gameObject(), kLifetime);
}
