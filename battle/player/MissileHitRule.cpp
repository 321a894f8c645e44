#include "battle/player/MissileHitRule.h"

#include "battle/bosses/Boss.h"
#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "core/ObjectPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/util/Random.h"

using namespace engine;

// First the outright-kill roll (normal monsters only; a boss is hit by the normal rule instead); then
// the critical roll and the damage, with the boss's bonus factor, and the hit effect where the missile is.
MissileHitRule::Outcome MissileHitRule::Apply(Player& player, Collider* other, Vec3 missilePosition,
                                              Rng& rng) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj || !obj->CompareTag("Monster")) return Outcome::Ignored;
    Boss* boss = obj->GetComponent<Boss>();
    Monster* monster = boss ? nullptr : obj->GetComponent<Monster>();
    if (!boss && !monster) return Outcome::Ignored;
    // Hit before its first frame: its hit points are set up first.
    if (boss) boss->Setup();
    if (monster) monster->Setup();

    float r1 = rng.Range(0.f, 1.f);
    if (r1 < player.add_InstantDeath && monster) {
        if (obj->IsDestroying()) return Outcome::Ignored;
        monster->Hp(0);
        return Outcome::InstantKill;
    }
    float r2 = rng.Range(0.f, 1.f);
    float d = player.ActualDeal();
    if (monster) {
        if (r2 < player.CriticalChance()) {
            monster->isCritical = true;
            d = d * player.CriticalDamage();
        }
        monster->Hp(monster->Hp() - d);
    } else {
        if (r2 < player.CriticalChance()) {
            boss->isCritical = true;
            d = d * player.CriticalDamage();
        }
        boss->Hp(boss->Hp() - d * player.multiplier_BossMoreDamage);
    }
    if (ObjectPoolManager* manager = ObjectPoolManager::Instance())
        if (ObjectPool* pool = manager->HitEffectPool.Get())
            if (GameObject* fx = pool->GetObject()) fx->transform().SetPosition(missilePosition);
    return Outcome::Hit;
}
