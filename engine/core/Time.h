// Game time as every component reads it. `deltaTime` is scaled by the time scale, `unscaledDeltaTime`
// is the frame's real length, and the fixed step is 0.02 s. Time stops are owned: the pause, a tutorial
// talk or the app's suspension each hold a stop under their own key, and time runs only while none is
// held. At an effective scale of 0 frames still run, with deltaTime 0 and no fixed step.
#pragma once

#include <set>
#include <string>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    // Seconds of scaled and of unscaled time since the engine started.
    static double time();
    static double unscaledTime();
    static long frameCount();

    // The scale that game code set; the scale in force is 0 while a stop is held.
    static float timeScale();
    static void SetTimeScale(float s);
    static float effectiveTimeScale();

    static void HoldStop(const std::string& owner);
    static void ReleaseStop(const std::string& owner);
    static void ReleaseAllStops();
    static bool IsStopped();
    static bool IsHeld(const std::string& owner);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int targetFrameRateChanges();  // how often it was set (tests)
};

// The state behind Time, one per engine.
struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 1.f / 60, fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3;
    double time = 0, unscaledTime = 0, fixedAccumulator = 0;
    long frameCount = 0;
    float timeScale = 1;
    std::set<std::string> stops;
    int targetFrameRate = 60;
    int targetFrameRateChanges = 0;
    bool inFixedStep = false;
};

}  // namespace engine
