// The damage number of the hub's idle fight: created directly under the hub's damage-label layer (never
// from the battle's pools), it rises a little and is gone 0.3 s after `MainSceneLabelDestroyer`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class HubDamageLabel : public engine::Component {
public:
    engine::Ref<engine::Label> Text_Hp;

    void MainSceneLabelDestroyer();
};
