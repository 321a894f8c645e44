/*
 * Start replaces the older copy and schedules the end, then Update derives scale and alpha from
 * the age alone, using the name and life that each subclass supplies.
 */
#include "common/TransientMessage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

void TransientMessage::Start() {
    GameObject* twin = FindGameObject(ReplacedName());
    // The search may find this very object, which can bear the same name.
    if (twin && twin != gameObject()) Destroy(twin);
    Destroy(gameObject(), Life());
    transform().SetLocalScale({0.85f, 0.85f, 1});
}

void TransientMessage::Update() {
    age += Time::deltaTime();
    constexpr float kPop = 0.15f, kFade = 0.25f;
    // Out-back ease of the pop: a slight overshoot and settle.
    float t = std::min(age / kPop, 1.f);
    float c = 1.70158f, u = t - 1;
    float ease = 1 + (c + 1) * u * u * u + c * u * u;
    float s = 0.85f + 0.15f * ease;
    transform().SetLocalScale({s, s, 1});
    if (auto* group = GetComponent<CanvasGroup>()) {
        float left = Life() - age;
        // With a life of 1.0 s, an age of 0.9 s leaves 0.1 s and gives an alpha of 0.4.
        group->alpha = std::clamp(left / kFade, 0.f, 1.f);
    }
}
