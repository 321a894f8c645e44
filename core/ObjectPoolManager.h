// The battle scene's pools, one per pooled kind, and the finder that maps a copy's name back to its pool
// (effects and damage labels return themselves by name; missiles, gold and map tiles are returned to
// their fixed pools by their users).
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "core/ObjectPool.h"
#include "engine/core/Object.h"

class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    engine::Ref<ObjectPool> HitEffectPool;
    engine::Ref<ObjectPool> DieEffectPool;
    engine::Ref<ObjectPool> RunEffectPool;
    engine::Ref<ObjectPool> GoldGetEffectPool;
    engine::Ref<ObjectPool> NormalMissilePool;
    engine::Ref<ObjectPool> AdditionalMissilePool;
    engine::Ref<ObjectPool> GoldPrefabPool;
    engine::Ref<ObjectPool> NormalDamageLabelPool;
    engine::Ref<ObjectPool> CriticalDamageLabelPool;
    engine::Ref<ObjectPool> SkillDamageLabelPool;
    engine::Ref<ObjectPool> MapPool;

    // The pool whose copies bear `name` exactly ("HitEffect(Clone)"), or nullptr.
    ObjectPool* ObjectPoolFinder(const std::string& name) const;

    // One pool of the scene's manager (nullptr without a manager): PoolOf(&ObjectPoolManager::DieEffectPool).
    static ObjectPool* PoolOf(engine::Ref<ObjectPool> ObjectPoolManager::*which) {
        ObjectPoolManager* manager = Instance();
        return manager ? (manager->*which).Get() : nullptr;
    }
};
