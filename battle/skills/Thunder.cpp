/*
 * Gathers monsters by trigger contact during a short delay, hurts each of them once, then removes
 * its own object. Awake starts the wait at once, and `damage` is read only after it, so the
 * creator can still set it once the object exists.
 */
#include "battle/skills/Thunder.h"

#include <algorithm>

#include "battle/skills/SkillDamage.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

using namespace engine;

void Thunder::Awake() {
    StartRoutine(StrikeAfterDelay());
}

void Thunder::OnTriggerEnter(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (obj && obj->CompareTag("Monster")) targetsInRange.emplace_back(obj);
}

void Thunder::OnTriggerExit(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj || !obj->CompareTag("Monster")) return;
    auto it = std::find_if(targetsInRange.begin(), targetsInRange.end(),
                           [obj](const Ref<GameObject>& r) { return r.Get() == obj; });
    if (it != targetsInRange.end()) targetsInRange.erase(it);
}

// The strike falls once: a target that left and came back within the delay is listed twice but is
// hurt only once.
Routine Thunder::StrikeAfterDelay() {
    co_await WaitSeconds(delayTime);
    std::vector<GameObject*> struck;
    // The loop walks a copy, so an OnTriggerExit that erases from `targetsInRange` during a hit
    // cannot invalidate it.
    std::vector<Ref<GameObject>> inside = targetsInRange;
    for (const Ref<GameObject>& target : inside) {
        GameObject* obj = target.Get();
        if (!obj || std::find(struck.begin(), struck.end(), obj) != struck.end()) continue;
        struck.push_back(obj);
        SkillDamage::Apply(obj, damage);
    }
    // The delayed removal leaves the flash and bolt time to fade.
    Destroy(gameObject(), kLingerSeconds);
}
