// A pool of one kind of battle object (hit effects, missiles, dropped gold, damage labels, map tiles...).
// It hands idle copies out again under `TargetTransform` and tells their pooled components that they were
// taken; the queue rules are PoolBase's.
#pragma once

#include "core/PoolBase.h"

class ObjectPool : public PoolBase {
public:
    // The parent of a copy in use; the scene root when not set.
    engine::Ref<engine::GameObject> TargetTransform;

    // An active copy under TargetTransform, its pooled components told that it was taken.
    engine::GameObject* GetObject();
};
