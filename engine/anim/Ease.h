// Easing curves of tweens: each maps progress t in [0, 1] to eased progress, 0 at t = 0 and 1 at t = 1.
// The back curves overshoot (in-back first pulls back below 0, out-back swings past 1); the bounce curves
// bounce against 1. Tweens ease out-quad unless told otherwise.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// Eased progress of t (clamped to [0, 1]).
float EaseValue(Ease ease, float t);

}  // namespace engine
