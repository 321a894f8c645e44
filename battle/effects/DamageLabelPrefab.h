// A floating damage number. The battle pool hands it out (normal, critical or skill kind), the hit
// monster or boss writes its text and places it; the label restarts its pop animation, and 0.3 s later
// goes back to the pool it came from (found by its copy's name). The hub's idle actions create labels
// directly and remove them with MainSceneLabelDestroyer instead.
#pragma once

#include "core/ObjectPool.h"
#include "core/PooledComponent.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Animator;
}  // namespace engine

class DamageLabelPrefab : public PooledComponent {
public:
    engine::Ref<engine::Label> Text_Hp;
    engine::Ref<ObjectPool> pool;
    engine::Ref<engine::Animator> Animator;

    void Start() override;
    // Called by the pool every time it hands the label out.
    void InvokeInitialize() override;
    void ReturnToPool();
    void MainSceneLabelDestroyer();

private:
    void FindPool();
    bool poolSearched_ = false;
};
