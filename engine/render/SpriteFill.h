// How much of a sprite is drawn: the partial fills of progress bars and cool-down dials. Plain values,
// so the widgets that keep a fill need none of the renderer's headers.
#pragma once

namespace engine {

// Horizontal origin 0 is the left edge, 1 the right; vertical 0 the bottom, 1 the top; radial 0 bottom,
// 1 right, 2 top, 3 left, turning clockwise unless asked otherwise. amount is clamped to [0, 1].
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
struct FillSpec {
    FillMethod method = FillMethod::None;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

}  // namespace engine
