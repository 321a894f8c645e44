/*
 * Setters store the value in the component and pass it on to the Box2D body when there is one; the
 * velocity getters prefer the live body, because a step can change its velocity without touching
 * the stored copy. Mass is left to PhysicsWorld::ApplyMass, and the enable hooks hand the
 * creation, switching and removal of the body to the physics world.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/util/Log.h"

namespace engine {

Vec2 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        Log::Error("a rigidbody's velocity must be finite: " + name());
        return;
    }
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody::angularVelocity() const {
    if (!body_) return angularVelocity_;
    return body_->GetAngularVelocity() * kRad2Deg;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Error("a rigidbody's angular velocity must be finite: " + name());
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody::SetKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (!body_) return;
    body_->SetType(on ? b2_kinematicBody : b2_dynamicBody);
    // Box2D's SetType recomputes the mass from the fixtures, so mass_ has to be applied again
    // after it.
    world_->ApplyMass(this);
}

void Rigidbody::SetMass(float m) {
    if (!(m > 0) || !std::isfinite(m)) {
        Log::Error("a rigidbody's mass must be positive: " + name());
        return;
    }
    // A tiny positive mass is raised, not refused: 0.00001 is stored as 0.0001.
    mass_ = std::max(m, 1e-4f);
    if (body_) world_->ApplyMass(this);
}

void Rigidbody::SetFreezeRotation(bool on) {
    if (freezeRotation_ == on) return;
    freezeRotation_ = on;
    if (!body_) return;
    body_->SetFixedRotation(on);
    // SetFixedRotation resets the body's mass data too, so this must come second.
    world_->ApplyMass(this);
}

void Rigidbody::OnEnable() {
    if (!world_)
        Engine::Current().Module<PhysicsWorld>().CreateBody(this);
    else
        world_->EnableBody(this, true);
}

void Rigidbody::OnDisable() {
    if (world_) world_->EnableBody(this, false);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->DestroyBody(this);
}

}  // namespace engine
