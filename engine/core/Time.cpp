/*
 * Gives static access to the TimeState of the current engine, fetched anew on each call, so an
 * engine must be current. The stops are a set of owner keys kept apart from timeScale, which
 * therefore survives a stop unchanged.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() {
    return Engine::Current().time();
}
}  // namespace

float Time::deltaTime() {
    // Code shared by Update and the fixed step thus reads the right length in either.
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return T().smoothDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
double Time::time() {
    return T().time;
}
double Time::unscaledTime() {
    return T().unscaledTime;
}
long Time::frameCount() {
    return T().frameCount;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float s) {
    T().timeScale = s < 0 ? 0 : s;
}
float Time::effectiveTimeScale() {
    return T().stops.empty() ? T().timeScale : 0.f;
}
void Time::HoldStop(const std::string& owner) {
    // Holds are not counted: two under one key end with a single release.
    T().stops.insert(owner);
}
void Time::ReleaseStop(const std::string& owner) {
    T().stops.erase(owner);
}
void Time::ReleaseAllStops() {
    T().stops.clear();
}
bool Time::IsStopped() {
    return !T().stops.empty();
}
bool Time::IsHeld(const std::string& owner) {
    return T().stops.count(owner) != 0;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
    ++T().targetFrameRateChanges;
}
int Time::targetFrameRateChanges() {
    return T().targetFrameRateChanges;
}

}  // namespace engine
