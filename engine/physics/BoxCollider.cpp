/*
 * Scales the box about the object's origin; a negative scale mirrors the centre but leaves the
 * half sizes non-negative.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

Collider::Shape BoxCollider::ScaledShape(Vec3 lossyScale) const {
    Shape s;
    s.circle = false;
    s.center = {offset.x * lossyScale.x, offset.y * lossyScale.y};
    s.halfSize = {std::fabs(size.x * lossyScale.x) / 2, std::fabs(size.y * lossyScale.y) / 2};
    return s;
}

}  // namespace engine
