// A body that moves by its velocity at every fixed step and is pushed by solids. Dynamic by default;
// a kinematic body moves by its velocity only and pushes dynamic bodies without being pushed. Solid
// colliders on the same object (or on its children) are the body's fixtures.
//
// The body and the transform stay in step both ways: before each physics step a transform that game code
// moved (or turned) carries the body with it; after the step the body's position (and, unless the
// rotation is frozen, its angle) is written back to the transform. Velocities are in world units per
// second, the angular velocity in degrees per second. Values set while the object is inactive are kept
// and used once it is active. The mass is spread over the fixtures (at least 1e-4).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    void SetVelocity(Vec3 v) { SetVelocity(v.xy()); }
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool on);
    float mass() const { return mass_; }
    void SetMass(float m);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;  // from the first OnEnable until OnDestroy
    b2Body* body_ = nullptr;
    size_t index_ = 0;
    Vec2 velocity_{};
    float angularVelocity_ = 0;  // degrees per second
    bool kinematic_ = false;
    float mass_ = 1;
    bool freezeRotation_ = false;
    // The transform as the last sync left it: a difference before the step means game code moved it.
    Vec2 syncedPos_{};
    float syncedAngle_ = 0;
    uint64_t syncedStamp_ = 0;  // the transform's world stamp at which it read as syncedPos_, syncedAngle_
    bool badPose_ = false;      // a non-finite transform was reported
    float preStepXf_[4] = {};   // the body's transform when Box2D's step began (p.x, p.y, q.s, q.c)
};

}  // namespace engine
