// On the world camera: while `shakeElapsedTime` is above 0 the camera's noise channel shakes at
// `shakeAmplitude` and `shakeFrequency`; when the time runs out the amplitude goes back to 0. A new
// shake simply overwrites the remaining time. The noise channel is the camera's own, reached through
// `PlayCam` each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class CameraShake : public engine::Component {
public:
    float shakeAmplitude = 1.2f;
    float shakeFrequency = 2.0f;
    float shakeElapsedTime = 0;
    engine::Ref<engine::Camera> PlayCam;

    // The camera's noise channel, or nullptr without a camera.
    engine::CameraNoise* noise() const;
    void Update() override;
};
