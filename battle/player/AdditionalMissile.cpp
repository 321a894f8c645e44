/*
 * Names the pool this kind of shot belongs to, null without a pool manager.
 */
#include "battle/player/AdditionalMissile.h"

#include "core/ObjectPoolManager.h"

ObjectPool* AdditionalMissile::Pool() const {
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    return manager ? manager->AdditionalMissilePool.Get() : nullptr;
}
