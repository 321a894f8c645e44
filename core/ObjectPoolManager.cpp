/*
 * Finds a pool by comparing a copy's whole object name, so renaming a pooled template breaks the
 * match.
 */
#include "core/ObjectPoolManager.h"

ObjectPool* ObjectPoolManager::ObjectPoolFinder(const std::string& name) const {
    if (name == "RunEffect(Clone)") return RunEffectPool.Get();
    if (name == "DieEffect(Clone)") return DieEffectPool.Get();
    if (name == "GoldGetEffect(Clone)") return GoldGetEffectPool.Get();
    if (name == "HitEffect(Clone)") return HitEffectPool.Get();
    if (name == "NormalDamageLabelPrefab(Clone)") return NormalDamageLabelPool.Get();
    if (name == "CriticalDamageLabelPrefab(Clone)") return CriticalDamageLabelPool.Get();
    if (name == "SkillDamageLabelPrefab(Clone)") return SkillDamageLabelPool.Get();
    // Missile, gold and map tile pools are not looked up here, so their copies get nullptr.
    return nullptr;
}
