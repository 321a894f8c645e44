// What the battle's and the hub's pools share: idle copies of one template wait inactive under `Pool`
// (the pool's own object when not set), oldest first; a new copy is made only when none is idle, so a
// pool only grows. Returning a copy that is already idle keeps it once; a copy destroyed while out (the
// stage end destroys everything under the field parents) is never queued or handed out again.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class PoolBase : public engine::Component {
public:
    std::deque<engine::Ref<engine::GameObject>> poolingObjectQueue;
    engine::Ref<engine::GameObject> Pool;
    engine::Template poolingObjectPrefab;
    int initialPoolCount = 0;

    void ReturnObject(engine::GameObject* copy);
    // Returns every copy under `parent` (a list the screen filled from this pool).
    void ReturnChildren(engine::GameObject* parent);
    void Preload(int count);
    void Start() override;

protected:
    // A new inactive copy under the pool's parent.
    engine::GameObject* CreatePoolObject();
    engine::Transform* PoolParent();
    // The oldest idle copy that still lives, or none.
    engine::GameObject* PopIdle();
};
