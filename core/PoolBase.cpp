/*
 * Recycles game objects through a queue: Start fills it, PopIdle takes from the front, and
 * ReturnObject appends at the back. PopIdle hands a copy over without activating or moving it, so
 * the taker has to do both.
 */
#include "core/PoolBase.h"

#include <algorithm>
#include <vector>

using namespace engine;

void PoolBase::Start() {
    Preload(initialPoolCount);
}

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
    // Entries may have died while queued; they are dropped here until a live one turns up.
    while (!poolingObjectQueue.empty()) {
        GameObject* copy = poolingObjectQueue.front().Get();
        poolingObjectQueue.pop_front();
        if (copy && !copy->IsDestroying()) return copy;
    }
    return nullptr;
}

void PoolBase::ReturnChildren(GameObject* parent) {
    if (!parent) return;
    // A copy of the list: each return takes the copy out of it.
    for (Transform* child : std::vector<Transform*>(parent->transform().children()))
        ReturnObject(child->gameObject());
}

void PoolBase::ReturnObject(GameObject* copy) {
    if (!copy || copy->IsDestroying()) return;
    copy->SetActive(false);
    copy->transform().SetParent(PoolParent());
    // A second return of the same copy must not queue it twice, or two takers would share one
    // object.
    bool queued = std::any_of(poolingObjectQueue.begin(), poolingObjectQueue.end(),
                              [&](const Ref<GameObject>& r) { return r.Get() == copy; });
    if (!queued) poolingObjectQueue.push_back(copy);
}
