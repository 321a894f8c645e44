#include "engine/physics/ShapeContact.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

namespace engine {

// Two solids touch as a Box2D contact would say at these poses: its manifold has a point.
bool ShapeContact::ManifoldTouches(const b2Shape* a, const b2Transform& xa, const b2Shape* b,
                                   const b2Transform& xb) {
    b2Manifold m;
    m.pointCount = 0;
    bool aCircle = a->GetType() == b2Shape::e_circle, bCircle = b->GetType() == b2Shape::e_circle;
    if (aCircle && bCircle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b),
                         xb);
    else if (!aCircle && bCircle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa,
                                  static_cast<const b2CircleShape*>(b), xb);
    else if (aCircle && !bCircle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(b), xb,
                                  static_cast<const b2CircleShape*>(a), xa);
    else
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa,
                          static_cast<const b2PolygonShape*>(b), xb);
    return m.pointCount > 0;
}

// A dynamic body that ends its step this deep in a static solid would have been stopped there by Box2D's
// continuous collision, which also marks their contact touching in that step: the cores closer than the
// target separation of its time of impact (three linear slops inside the sum of the radii) and its
// tolerance.
bool ShapeContact::DeepEnoughForImpact(const b2Shape* a, const b2Transform& xa, const b2Shape* b,
                                       const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA.Set(a, 0);
    in.proxyB.Set(b, 0);
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    float total = in.proxyA.m_radius + in.proxyB.m_radius;
    float target = std::max(b2_linearSlop, total - 3.0f * b2_linearSlop);
    return out.distance < target + 0.25f * b2_linearSlop;
}

}  // namespace engine
