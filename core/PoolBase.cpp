#include "core/PoolBase.h"

#include <algorithm>

using namespace engine;

void PoolBase::Start() { Preload(initialPoolCount); }

Transform* PoolBase::PoolParent() {
    GameObject* p = Pool.Get();
    return p ? &p->transform() : &transform();
}

GameObject* PoolBase::CreatePoolObject() {
    GameObject* copy = Instantiate(poolingObjectPrefab, PoolParent());
    if (!copy) return nullptr;
    copy->SetActive(false);
    copy->transform().SetParent(PoolParent());
    return copy;
}

void PoolBase::Preload(int count) {
    for (int i = 0; i < count; ++i)
        if (GameObject* copy = CreatePoolObject()) poolingObjectQueue.push_back(copy);
}

GameObject* PoolBase::PopIdle() {
    while (!poolingObjectQueue.empty()) {
        GameObject* copy = poolingObjectQueue.front().Get();
        poolingObjectQueue.pop_front();
        if (copy && !copy->IsDestroying()) return copy;
    }
    return nullptr;
}

void PoolBase::ReturnObject(GameObject* copy) {
    if (!copy || copy->IsDestroying()) return;
    copy->SetActive(false);
    copy->transform().SetParent(PoolParent());
    bool queued = std::any_of(poolingObjectQueue.begin(), poolingObjectQueue.end(),
                              [&](const Ref<GameObject>& r) { return r.Get() == copy; });
    if (!queued) poolingObjectQueue.push_back(copy);
}
