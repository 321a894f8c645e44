// A pool of one kind of battle object (hit effects, missiles, dropped gold, damage labels, map tiles...).
// It keeps inactive copies of one template under `Pool` and hands them out again under `TargetTransform`,
// oldest first, creating a new copy only when none is idle. Pools only grow.
//
// A copy is either idle (inactive, under Pool, in the queue) or in use. Returning a copy that is already
// idle keeps it once; a copy that was destroyed while out (the stage end destroys everything under the
// field parents) is never queued or handed out again.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ObjectPool : public engine::Component {
public:
    std::deque<engine::Ref<engine::GameObject>> poolingObjectQueue;
    // Where idle copies wait; this pool's own object when not set.
    engine::Ref<engine::GameObject> Pool;
    engine::Template poolingObjectPrefab;
    int initialPoolCount = 0;
    // The parent of a copy in use; the scene root when not set.
    engine::Ref<engine::GameObject> TargetTransform;

    // An active copy under TargetTransform, its pooled components told that it was taken.
    engine::GameObject* GetObject();
    void ReturnObject(engine::GameObject* copy);
    void Preload(int count);

    void Start() override;

private:
    engine::GameObject* CreatePoolObject();
    engine::Transform* PoolParent();
    engine::Ref<engine::GameObject> PopIdle();
};
