// One lightning strike of the thunder skill: 0.1 s after it lands it hurts every monster and boss inside
// it once, as skill damage, and vanishes 1 s later. It learns what is inside through trigger contacts
// with colliders tagged "Monster". Several strikes of one cycle may stand at once; each hurts by itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Thunder : public engine::Component {
public:
    static constexpr float kLingerSeconds = 1.f;

    // Hit points removed by the strike, set by the skill routine right after creation.
    float damage = 0;
    float delayTime = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> targetsInRange;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::Routine StrikeAfterDelay();
};
