/*
 * Launches a pooled shot, moves it by rigidbody velocity and gives it back to its pool.
 * InvokeInitialize fixes the start point, lets Aim choose moveDir and starts the return timer;
 * OnTriggerEnter hands contacts with anything but obstacles to MissileHitRule. The timer, an
 * obstacle and a scored hit end in ReturnToPool, which clears the timer and the velocity first.
 */
#include "battle/player/Missile.h"

#include "battle/player/MissileHitRule.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"

using namespace engine;

void Missile::Awake() {
    player = Player::Current();
}

// Aims at the player's target once, at the speed of the moment; the return timer of an earlier launch is
// replaced, so only this flight's 3 s count.
void Missile::InvokeInitialize() {
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    // Aim subtracts startPosition, so it has to be set before that call.
    startPosition = p->transform().position();
    Aim(*p);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(moveDir * p->MissileSpeed());
    CancelInvoke("ReturnToPool");
    Invoke(
        "ReturnToPool", [this] { ReturnToPool(); }, kLifeTime);
}

void Missile::Aim(const Player& p) {
    Vec3 to = p.targetEnemy ? p.targetEnemy->transform().position() - startPosition : Vec3{};
    // Depth is dropped before normalizing, so a difference in z cannot slow the flight in the
    // plane.
    to.z = 0;
    moveDir = to.Normalized();
}

ObjectPool* Missile::Pool() const {
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    return manager ? manager->NormalMissilePool.Get() : nullptr;
}

void Missile::ReturnToPool() {
    CancelInvoke("ReturnToPool");
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(Vec3{});
    if (ObjectPool* pool = Pool()) pool->ReturnObject(gameObject());
}

void Missile::OnTriggerEnter(Collider* other) {
    // An inactive missile takes no contacts, so one that has been switched off deals no hit.
    if (!other || !gameObject()->activeInHierarchy()) return;
    if (other->gameObject()->CompareTag("Obstacle")) {
        ReturnToPool();
        return;
    }
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    MissileHitRule::Outcome outcome =
        MissileHitRule::Apply(*p, other, transform().position(), Random::Global());
    if (outcome != MissileHitRule::Outcome::Ignored) ReturnToPool();
}
