#include "core/ObjectPool.h"

#include "core/EffectReturn.h"
#include "core/PooledComponent.h"

using namespace engine;

GameObject* ObjectPool::GetObject() {
    Transform* target = TargetTransform ? &TargetTransform->transform() : nullptr;
    GameObject* copy = PopIdle();
    if (!copy) {
        // A new copy wakes up under the pool's parent and then moves to the target.
        copy = CreatePoolObject();
        if (!copy) return nullptr;
        copy->SetActive(true);
        copy->transform().SetParent(target);
    } else {
        copy->transform().SetParent(target);
        copy->SetActive(true);
    }
    // The return timer starts before any other pooled start-up, such as a damage label's.
    if (auto* effect = copy->GetComponent<EffectReturn>()) effect->InvokeInitialize();
    for (PooledComponent* c : copy->GetComponents<PooledComponent>())
        if (c != copy->GetComponent<EffectReturn>()) c->InvokeInitialize();
    return copy;
}
