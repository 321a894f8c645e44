#include "battle/MissileHitRule.h"

#include "battle/Monster.h"
#include "battle/Player.h"
#include "core/ObjectPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/util/Random.h"

using namespace engine;

// First the outright-kill roll (normal monsters only); then the critical roll and the damage, and the hit
// effect where the missile is. Bosses join with their own branch (their bonus factor applies there).
MissileHitRule::Outcome MissileHitRule::Apply(Player& player, Collider* other, Vec3 missilePosition, Rng& rng) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj || !obj->CompareTag("Monster")) return Outcome::Ignored;
    Monster* monster = obj->GetComponent<Monster>();
    if (!monster) return Outcome::Ignored;
    monster->Setup();  // hit before its first frame: its hit points are set up first

    float r1 = rng.Range(0.f, 1.f);
    if (r1 < player.add_InstantDeath) {
        if (obj->IsDestroying()) return Outcome::Ignored;
        monster->Hp(0);
        return Outcome::InstantKill;
    }
    float r2 = rng.Range(0.f, 1.f);
    float d = player.ActualDeal();
    if (r2 < player.CriticalChance()) {
        monster->isCritical = true;
        d = d * player.CriticalDamage();
    }
    monster->Hp(monster->Hp() - d);
    if (ObjectPoolManager* manager = ObjectPoolManager::Instance())
        if (ObjectPool* pool = manager->HitEffectPool.Get())
            if (GameObject* fx = pool->GetObject()) fx->transform().SetPosition(missilePosition);
    return Outcome::Hit;
}
