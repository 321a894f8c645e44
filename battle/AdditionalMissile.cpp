/*
 * Launches a pooled missile along `moveDir` at the player's missile speed and takes it back on a
 * hit, an obstacle or a timeout. All three ends go through ReturnToPool, which also cancels the
 * timer.
 */
#include "battle/AdditionalMissile.h"

#include "battle/GameManager.h"
#include "battle/Missile.h"
#include "battle/MissileHitRule.h"
#include "battle/Player.h"
#include "core/ObjectPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Random.h"

using namespace engine;

void AdditionalMissile::Awake() {
    player = Player::Current();
}

void AdditionalMissile::InvokeInitialize() {
    // Awake may have found no player, so the lookup is repeated; without one there is no launch
    // and no timer.
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    startPosition = p->transform().position();
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(moveDir * p->MissileSpeed());
    // A reused missile must not inherit a timer: launched at 0 s and again at 1.5 s, it would
    // otherwise be pulled back at 3 s instead of 4.5 s.
    CancelInvoke("ReturnToPool");
    Invoke("ReturnToPool", [this] { ReturnToPool(); }, Missile::kLifeTime);
}

void AdditionalMissile::ReturnToPool() {
    CancelInvoke("ReturnToPool");
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(Vec3{});
    if (ObjectPoolManager* manager = ObjectPoolManager::Instance())
        if (ObjectPool* pool = manager->AdditionalMissilePool.Get()) pool->ReturnObject(gameObject());
}

void AdditionalMissile::OnTriggerEnter(Collider* other) {
    if (!other || !gameObject()->activeInHierarchy()) return;
    if (other->gameObject()->CompareTag("Obstacle")) {
        ReturnToPool();
        return;
    }
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    // An ignored contact lets the missile fly on.
    MissileHitRule::Outcome outcome = MissileHitRule::Apply(*p, other, transform().position(), Random::Global());
    if (outcome != MissileHitRule::Outcome::Ignored) ReturnToPool();
}
