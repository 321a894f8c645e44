// The small health bar over a monster: a dark back and a red fill whose width follows the monster's hit
// points over its maximum. It stays hidden until the first hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Monster;

class MonsterHpBar : public engine::Component {
public:
    engine::Ref<Monster> monster;
    engine::Ref<engine::GameObject> Back;
    engine::Ref<engine::GameObject> Fill;
    float width = 0.9f;

    void LateUpdate() override;
};
