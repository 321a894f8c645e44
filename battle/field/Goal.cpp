/*
 * Destroys an object tagged "Monster" that touches the goal, whether the contact comes as a
 * trigger or as a solid collision; other tags are ignored here.
 */
#include "battle/field/Goal.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

void RemoveMonster(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (obj && obj->CompareTag("Monster")) Destroy(obj);
}

}  // namespace

void Goal::OnTriggerEnter(Collider* other) {
    RemoveMonster(other);
}
void Goal::OnCollisionEnter(Collider* other) {
    RemoveMonster(other);
}
