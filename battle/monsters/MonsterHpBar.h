// The small health bar over a monster: a dark back and a red fill whose width follows the monster's hit
// points over its maximum. It stays hidden until the first hit. The bar is laid out again only when the
// ratio changed since it was last laid out (or the bar was switched on again), so the crowd of unhurt
// monsters costs one look at each monster's hit points a frame.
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

    void OnEnable() override;
    void LateUpdate() override;

private:
    float shownRatio_ = -1;  // the ratio the bar was last laid out for; -1: not laid out yet
};
