/*
 * Keeps a list of tagged objects from enter and exit contacts and lets one routine, started in
 * Awake, hurt everything on it at each tick.
 */
#include "battle/skills/PoisonFart.h"

#include <algorithm>

#include "battle/skills/SkillDamage.h"
#include "battle/skills/SkillManager.h"
#include "engine/physics/Collider.h"

using namespace engine;

void PoisonFart::Awake() {
    StartRoutine(DamageLoop());
}

void PoisonFart::OnTriggerEnter(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (obj && obj->CompareTag("Monster")) targetsInRange.emplace_back(obj);
}

void PoisonFart::OnTriggerExit(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj || !obj->CompareTag("Monster")) return;
    // One exit removes one entry, the counterpart of the single entry each enter adds.
    auto it = std::find_if(targetsInRange.begin(), targetsInRange.end(),
                           [obj](const Ref<GameObject>& r) { return r.Get() == obj; });
    if (it != targetsInRange.end()) targetsInRange.erase(it);
}

// Ticks in list order; a hit may kill, which never changes the list during the tick.
Routine PoisonFart::DamageLoop() {
    while (true) {
        if (SkillManager::BattleEnded()) co_return;
        // The loop walks a copy, so it does not depend on the member list staying unchanged.
        // Entries whose object has gone yield null, which Apply skips.
        std::vector<Ref<GameObject>> inside = targetsInRange;
        for (const Ref<GameObject>& target : inside) SkillDamage::Apply(target.Get(), damage);
        co_await WaitSeconds(kTickSeconds);
    }
}
