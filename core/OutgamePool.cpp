#include "core/OutgamePool.h"

#include <algorithm>

using namespace engine;

void OutgamePool::Start() { Preload(initialPoolCount); }

Transform* OutgamePool::PoolParent() {
    GameObject* p = Pool.Get();
    return p ? &p->transform() : &transform();
}

GameObject* OutgamePool::CreatePoolObject() {
    GameObject* copy = Instantiate(poolingObjectPrefab, PoolParent());
    if (!copy) return nullptr;
    copy->SetActive(false);
    return copy;
}

void OutgamePool::Preload(int count) {
    for (int i = 0; i < count; ++i)
        if (GameObject* copy = CreatePoolObject()) poolingObjectQueue.push_back(copy);
}

GameObject* OutgamePool::GetObject(Transform* parent) {
    GameObject* copy = nullptr;
    while (!copy && !poolingObjectQueue.empty()) {
        GameObject* c = poolingObjectQueue.front().Get();
        poolingObjectQueue.pop_front();
        if (c && !c->IsDestroying()) copy = c;
    }
    if (!copy) copy = CreatePoolObject();
    if (!copy) return nullptr;
    copy->transform().SetParent(parent);
    copy->SetActive(true);
    return copy;
}

void OutgamePool::ReturnObject(GameObject* copy) {
    if (!copy || copy->IsDestroying()) return;
    copy->SetActive(false);
    copy->transform().SetParent(PoolParent());
    bool queued = std::any_of(poolingObjectQueue.begin(), poolingObjectQueue.end(),
                              [&](const Ref<GameObject>& r) { return r.Get() == copy; });
    if (!queued) poolingObjectQueue.push_back(copy);
}
