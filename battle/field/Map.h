// The stage map's collider holder, on the stage map template: `MapCollider` is the child object tagged
// "Map" whose circle trigger is the fog's edge. The stage loop scales it with the fog radius; the player
// loses all hit points when it leaves the circle. The scale is held at 0 and above, so a fog that has
// closed leaves an empty circle rather than a mirrored one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Map : public engine::Component {
public:
    engine::Ref<engine::GameObject> MapCollider;

    // Scales the collider uniformly by `scale` (negative values count as 0).
    void SetColliderScale(float scale);
};
