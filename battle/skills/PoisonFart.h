// The poison cloud of the poison-fart skill: every monster and boss inside it loses `damage` hit points
// twice a second, as skill damage. It tracks what is inside through trigger contacts with colliders
// tagged "Monster" and ticks from its creation (the first tick, before any contact, hits nothing) until
// the battle ends or its skill routine removes it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class PoisonFart : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.5f;

    // Hit points removed per tick, set by the skill routine right after creation.
    float damage = 0;
    // Objects tagged "Monster" now inside the cloud (entries of objects that have gone stay).
    std::vector<engine::Ref<engine::GameObject>> targetsInRange;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::Routine DamageLoop();
};
