/*
 * Measures how far the parent moved since the last frame and turns it into a step phase and a
 * smoothed strength, which together set the picture's hop and squash. OnEnable clears this state,
 * so each showing starts at rest.
 */
#include "battle/effects/WalkBob.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void WalkBob::OnEnable() {
    primed_ = false;
    amount_ = 0;
    phase_ = 0;
}

void WalkBob::LateUpdate() {
    Transform* mover = transform().parent();
    if (!mover) return;
    Vec3 here = mover->position();
    float dt = Time::deltaTime();
    // The first frame only records the position, so a jump made while disabled is not counted as
    // walking.
    if (!primed_) {
        last_ = here;
        primed_ = true;
        return;
    }
    float dx = here.x - last_.x, dy = here.y - last_.y;
    last_ = here;
    if (dt <= 0) return;  // time stands still: so does the walk
    float walked = std::sqrt(dx * dx + dy * dy);
    // Into the stride quickly, out of it a little slower, so a short stop does not snap the picture.
    float target = walked / dt > 0.05f ? 1.f : 0.f;
    float rate = target > amount_ ? 10.f : 6.f;
    amount_ += (target - amount_) * std::min(1.f, dt * rate);
    // One stride of 0.45 units adds pi, one arch of the sine below and so one hop; a stride of 0
    // leaves the phase still.
    if (stride > 0)
        phase_ =
            std::fmod(phase_ + walked / stride * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
    if (amount_ < 0.001f && target == 0) amount_ = 0;

    float lift = std::fabs(std::sin(phase_));
    // At phase 0 the cosine is 1: at full strength and the default squash the picture is 1.08 wide
    // and 0.92 high. At the top of the hop the two swap.
    float land = std::cos(2 * phase_) * squash * amount_;
    transform().SetLocalPosition({0, hop * amount_ * lift, 0});
    Vec3 scale = transform().localScale();
    transform().SetLocalScale({1 + land, 1 - land, scale.z});
}
