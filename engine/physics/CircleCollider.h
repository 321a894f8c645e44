// A circular collider: `radius` around `offset`, scaled by the larger of the object's world x and y scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    Shape ScaledShape(Vec3 lossyScale) const override;
    Vec2 ShapeSize() const override { return {radius, 0}; }
};

}  // namespace engine
