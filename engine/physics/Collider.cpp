/*
 * Registers the collider with the physics world when enabled and removes it when disabled or
 * destroyed, using world_ to skip repeats.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    if (!world_) Engine::Current().Module<PhysicsWorld>().AddCollider(this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (world_) world_->RemoveCollider(this);
}

}  // namespace engine
