#include "core/ObjectPool.h"

#include <algorithm>

#include "core/EffectReturn.h"
#include "core/PooledComponent.h"
#include "engine/util/Log.h"

using namespace engine;

void ObjectPool::Start() { Preload(initialPoolCount); }

Transform* ObjectPool::PoolParent() {
    GameObject* p = Pool.Get();
    return p ? &p->transform() : &transform();
}

GameObject* ObjectPool::CreatePoolObject() {
    GameObject* copy = Instantiate(poolingObjectPrefab, PoolParent());
    if (!copy) return nullptr;
    copy->SetActive(false);
    copy->transform().SetParent(PoolParent());
    return copy;
}

void ObjectPool::Preload(int count) {
    for (int i = 0; i < count; ++i)
        if (GameObject* copy = CreatePoolObject()) poolingObjectQueue.push_back(copy);
}

Ref<GameObject> ObjectPool::PopIdle() {
    while (!poolingObjectQueue.empty()) {
        Ref<GameObject> ref = poolingObjectQueue.front();
        poolingObjectQueue.pop_front();
        if (GameObject* copy = ref.Get(); copy && !copy->IsDestroying()) return ref;
    }
    return {};
}

GameObject* ObjectPool::GetObject() {
    Transform* target = TargetTransform ? &TargetTransform->transform() : nullptr;
    GameObject* copy = PopIdle().Get();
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

void ObjectPool::ReturnObject(GameObject* copy) {
    if (!copy || copy->IsDestroying()) return;
    copy->SetActive(false);
    copy->transform().SetParent(PoolParent());
    bool queued = std::any_of(poolingObjectQueue.begin(), poolingObjectQueue.end(),
                              [&](const Ref<GameObject>& r) { return r.Get() == copy; });
    if (!queued) poolingObjectQueue.push_back(copy);
}
