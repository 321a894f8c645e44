// The "miss" label of a dodged hit: the damage gate creates one under the screen's label parent at every
// dodge; it plays its pop and removes itself 0.3 s later. It is not pooled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Animator;
}  // namespace engine

class ObjectPool;

class MissLabelPrefab : public engine::Component {
public:
    engine::Ref<engine::Label> Text_Hp;
    engine::Ref<ObjectPool> pool;  // kept for the template's shape; never used
    engine::Ref<engine::Animator> Animator;

    void Start() override;
};
