#include "core/EffectReturn.h"

#include "core/ObjectPoolManager.h"

void EffectReturn::Awake() {
    if (ObjectPoolManager* manager = ObjectPoolManager::Instance())
        pool = manager->ObjectPoolFinder(gameObject()->name);
}

void EffectReturn::InvokeInitialize() {
    // A copy handed out again before its timer fired keeps only the newest timer.
    CancelInvoke("ReturnToPool");
    Invoke(
        "ReturnToPool", [this] { ReturnToPool(); }, invokeTime);
}

void EffectReturn::ReturnToPool() {
    if (ObjectPool* p = pool.Get()) p->ReturnObject(gameObject());
}
