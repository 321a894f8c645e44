// The two tests that decide whether a crowd collider touches a solid in a step, as Box2D itself would have
// said: the contact manifold at the step's start, and the depth at which continuous collision would have
// stopped the body. The physics world asks them of its crowd; the battle bench's floor asks the same.
#pragma once

#include <box2d/b2_math.h>

class b2Shape;

namespace engine {

struct ShapeContact {
    static bool ManifoldTouches(const b2Shape* a, const b2Transform& xa, const b2Shape* b,
                                const b2Transform& xb);
    static bool DeepEnoughForImpact(const b2Shape* a, const b2Transform& xa, const b2Shape* b,
                                    const b2Transform& xb);
};

}  // namespace engine
