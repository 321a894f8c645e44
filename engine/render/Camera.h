// An orthographic camera. `orthographicSize` is half the visible height in world units; the visible width
// follows from the 9:16 canvas. The camera looks at its object's x-y position plus the shake offset and
// can follow a target (snapping, or easing in with `followDamping` seconds). Its noise channel shakes the
// view with smooth pseudo-random noise while `noise.amplitudeGain` > 0: the offset on each axis stays
// within amplitudeGain x noise.amplitude world units and changes at frequencyGain x noise.frequency.
//
// Screen points are pixels of the canvas area of the output, origin bottom left, y up (720 x 1280 without
// a renderer); canvas points are the UI's 720 x 1280 units, origin top left, y down (see Renderer.h).
// A camera with drawsWorld false (the UI camera) draws nothing and only converts.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct CameraNoise {
    float amplitudeGain = 0;  // 0: still
    float frequencyGain = 1;
    float amplitude = 0.3f;  // world units at gain 1
    float frequency = 12;    // noise cycles per second at gain 1
};

class Camera : public Component {
public:
    Camera();

    float orthographicSize = 5;
    Color backgroundColor = Color::FromRGB(0x1B2338);
    bool drawsWorld = true;

    Ref<GameObject> followTarget;
    Vec2 followOffset{};
    float followDamping = 0;  // seconds to close most of the gap; 0 snaps

    CameraNoise noise;
    CameraNoise* GetNoise() { return &noise; }

    // The main world camera (see RenderWorld::MainCamera), or nullptr.
    static Camera* main();

    // Where the camera looks this frame (its position plus the shake offset) and the shake offset alone.
    Vec2 viewCentre() const;
    Vec2 shakeOffset() const { return shakeOffset_; }
    // World units per canvas unit and the visible world rectangle (x, y the bottom left corner).
    float WorldUnitsPerCanvasUnit() const;
    Rect ViewRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToCanvasPoint(Vec3 world) const;
    Vec3 CanvasToWorldPoint(Vec2 canvas) const;

    // The screen (see above) and its conversion to and from canvas units.
    static Vec2 ScreenSize();
    static Vec2 ScreenToCanvasPoint(Vec2 screen);
    static Vec2 CanvasToScreenPoint(Vec2 canvas);

    // Follow and noise for one frame of dt seconds (RenderWorld calls it after LateUpdate).
    void StepCamera(float dt);
    // The smooth noise in [-1, 1] used by the shake (exposed for tests).
    static float Noise1(float t, uint32_t seed);

private:
    Vec2 shakeOffset_{};
    float noiseTime_ = 0;
    uint32_t noiseSeed_ = 0;
};

}  // namespace engine
