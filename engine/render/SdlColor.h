// Colours as SDL takes them: the engine's float colours rounded to bytes, and tints multiplied in.
#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f));
}

inline SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Channel by channel, as a tint multiplies a colour.
inline Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
