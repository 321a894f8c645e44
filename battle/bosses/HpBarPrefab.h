// The bar over the boss, made under the screen's bar parent when the boss arrives. It carries the text
// label the boss empties, and its fill follows the boss it belongs to (it hides once the boss is gone).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class Boss;

class HpBarPrefab : public engine::Component {
public:
    engine::Ref<engine::Label> Text_Hp;
    // The fill whose width follows the boss's hit points, and the boss it shows.
    engine::Ref<engine::GameObject> Fill;
    engine::Ref<Boss> boss;
    float width = 160;

    void LateUpdate() override;
};
