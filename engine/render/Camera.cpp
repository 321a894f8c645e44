/*
 * Once per frame StepCamera moves the transform towards the target and works out a new shake
 * offset. The offset is kept apart from the transform, so following never eases from a shaken
 * position. The view rectangle and the world conversions share viewCentre and
 * WorldUnitsPerCanvasUnit, which keeps them consistent, and screen points reach the world by way
 * of canvas units.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kCanvasW = Renderer::kCanvasWidth;
constexpr float kCanvasH = Renderer::kCanvasHeight;

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
}  // namespace

Camera::Camera() {
    if (Engine::HasCurrent()) {
        auto& world = Engine::Current().Module<RenderWorld>();
        world.AddCamera(this);
    }
    // The multiplier is odd and Hash is reversible, so different 32-bit slots give different seeds
    // and cameras do not shake in unison.
    noiseSeed_ = Hash(Slot() * 2654435761U + 17U);
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* world = Engine::Current().FindModule<RenderWorld>();
    return world ? world->MainCamera() : nullptr;
}

Vec2 Camera::viewCentre() const {
    return transform().position().xy() + shakeOffset_;
}

float Camera::WorldUnitsPerCanvasUnit() const {
    // The floor keeps the reciprocal in WorldToCanvasPoint finite for a zero or negative size.
    // Size 5 gives 10 / 1280 = 0.0078125 world units per canvas unit, and so a view 5.625 wide and
    // 10 high.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return size * 2 / kCanvasH;
}

Rect Camera::ViewRect() const {
    float u = WorldUnitsPerCanvasUnit();
    Vec2 c = viewCentre();
    float w = kCanvasW * u, h = kCanvasH * u;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Vec2 Camera::WorldToCanvasPoint(Vec3 world) const {
    float ppu = 1 / WorldUnitsPerCanvasUnit();
    Vec2 c = viewCentre();
    // World y points up and canvas y down, hence the minus. At size 5 with the view centred on the
    // origin, (1, 1) lands on (488, 512).
    return {kCanvasW / 2 + (world.x - c.x) * ppu, kCanvasH / 2 - (world.y - c.y) * ppu};
}

Vec3 Camera::CanvasToWorldPoint(Vec2 canvas) const {
    float u = WorldUnitsPerCanvasUnit();
    Vec2 c = viewCentre();
    return {c.x + (canvas.x - kCanvasW / 2) * u, c.y - (canvas.y - kCanvasH / 2) * u, 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = CanvasToScreenPoint(WorldToCanvasPoint(world));
    // z is the depth relative to the camera; ScreenToWorldPoint adds the camera's z back, so a
    // round trip keeps it.
    return {s.x, s.y, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 w = CanvasToWorldPoint(ScreenToCanvasPoint(screen.xy()));
    w.z = transform().position().z + screen.z;
    return w;
}

Vec2 Camera::ScreenSize() {
    if (Renderer* r = Renderer::Active()) {
        Rect v = r->CanvasViewport();
        // An empty viewport falls through to the canvas size, because ScreenToCanvasPoint divides
        // by the result.
        if (v.w > 0 && v.h > 0) return {v.w, v.h};
    }
    return {kCanvasW, kCanvasH};
}

Vec2 Camera::ScreenToCanvasPoint(Vec2 screen) {
    Vec2 s = ScreenSize();
    // On a 360 x 640 screen, (90, 160) becomes (180, 960).
    return {screen.x * kCanvasW / s.x, kCanvasH - screen.y * kCanvasH / s.y};
}

Vec2 Camera::CanvasToScreenPoint(Vec2 canvas) {
    Vec2 s = ScreenSize();
    return {canvas.x * s.x / kCanvasW, (kCanvasH - canvas.y) * s.y / kCanvasH};
}

float Camera::Noise1(float t, uint32_t seed) {
    // Value noise: random heights in [-1, 1] at whole t, joined by a smoothstep, so it never leaves
    // [-1, 1] and has no jumps.
    float fl = std::floor(t);
    float f = t - fl;
    auto i = static_cast<int64_t>(fl);
    auto height = [seed](int64_t k) {
        // The upper half of k goes in through the seed, so that -1 and 4294967295, whose lower
        // halves are equal, get different heights.
        uint32_t h = Hash(static_cast<uint32_t>(k) ^ Hash(seed + static_cast<uint32_t>(k >> 32)));
        return static_cast<float>(h) / 4294967295.f * 2 - 1;
    };
    float a = height(i), b = height(i + 1);
    float u = f * f * (3 - 2 * f);
    return a + (b - a) * u;
}

void Camera::StepCamera(float dt) {
    if (GameObject* target = followTarget.Get()) {
        Vec3 pos = transform().position();
        Vec2 want = target->transform().position().xy() + followOffset;
        Vec2 now = pos.xy();
        if (followDamping <= 0) {
            now = want;
        } else {
            // Exponential easing: about 95 % of the gap closes in followDamping seconds.
            float k = 1 - std::exp(-3 * dt / followDamping);
            // The exponential makes the easing independent of the frame rate: two steps of dt / 2
            // leave the same gap as one of dt when the target stands still.
            now = Vec2::Lerp(now, want, k);
        }
        transform().SetPosition({now.x, now.y, pos.z});
    }
    if (noise.amplitudeGain > 0) {
        noiseTime_ += dt * noise.frequency * noise.frequencyGain;
        float amp = noise.amplitude * noise.amplitudeGain;
        // The curve is flat at whole t, so the half-cycle shift keeps the axes from pausing
        // together, and the other seed gives y its own heights.
        shakeOffset_ = {Noise1(noiseTime_, noiseSeed_) * amp,
                        Noise1(noiseTime_ + 0.5f, noiseSeed_ ^ 0x5bd1e995U) * amp};
    } else {
        // noiseTime_ is left alone, so a later shake carries on along the curve.
        shakeOffset_ = {};
    }
}

}  // namespace engine
