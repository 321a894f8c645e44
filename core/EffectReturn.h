// On the templates of pooled battle effects: when its copy is taken from the pool it schedules its own
// return after `invokeTime` seconds of scaled time. The pool is found by the copy's own name when the
// copy is first created.
#pragma once

#include "core/ObjectPool.h"
#include "core/PooledComponent.h"
#include "engine/core/Object.h"

class EffectReturn : public PooledComponent {
public:
    engine::Ref<ObjectPool> pool;
    float invokeTime = 1.f;

    void Awake() override;
    void InvokeInitialize() override;
    void ReturnToPool();
};
