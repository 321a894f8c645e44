// The walk of a creature's picture: while its parent object travels, the picture hops a little and
// squashes on each landing, one step for every `stride` units walked, so a fast runner patters and a
// standing one comes to rest. Put it on the picture (a child of the moving object); it sets only that
// child's local position and scale, never the object that moves or collides.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class WalkBob : public engine::Component {
public:
    float stride = 0.45f;  // units walked per step
    float hop = 0.06f;     // height of a hop, in the parent's units
    float squash = 0.08f;  // how much wider and flatter the picture lands

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool primed_ = false;
    engine::Vec3 last_{};
    float phase_ = 0;
    float amount_ = 0;  // 0 at rest, 1 in full stride
};
