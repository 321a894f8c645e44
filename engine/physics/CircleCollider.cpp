/*
 * Scales the circle about the object's origin; radius 0.5 under scale (2, -3) becomes 1.5, never
 * negative.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

namespace engine {

Collider::Shape CircleCollider::ScaledShape(Vec3 lossyScale) const {
    Shape s;
    s.circle = true;
    s.center = {offset.x * lossyScale.x, offset.y * lossyScale.y};
    s.radius = std::fabs(radius) * std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
    return s;
}

}  // namespace engine
