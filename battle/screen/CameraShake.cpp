/*
 * Feeds the remaining shake time into the camera's noise gains; the frame that takes the time
 * below zero still shakes, and the next clears the amplitude.
 */
#include "battle/screen/CameraShake.h"

#include "engine/core/Time.h"

using namespace engine;

CameraNoise* CameraShake::noise() const {
    Camera* cam = PlayCam.Get();
    return cam ? cam->GetNoise() : nullptr;
}

void CameraShake::Update() {
    CameraNoise* n = noise();
    if (!n) return;
    if (shakeElapsedTime > 0) {
        n->amplitudeGain = shakeAmplitude;
        n->frequencyGain = shakeFrequency;
        shakeElapsedTime -= Time::deltaTime();
    } else {
        n->amplitudeGain = 0;
        shakeElapsedTime = 0;
    }
}
