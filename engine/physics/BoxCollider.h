// A rectangular collider: `size` (full width and height) around `offset`, in the object's frame, scaled by
// the object's world scale and turned with it.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    Shape ScaledShape(Vec3 lossyScale) const override;
    Vec2 ShapeSize() const override { return size; }
};

}  // namespace engine
