// A monster's detection ring: when the player's body comes into it, the monster notices the player for
// good. The ring is a circle of `radius` around its object, tested against the player's circle every
// frame until then (the ring then switches itself off) rather than through a physics trigger, so that
// a crowd of rings costs one distance test each instead of a contact pair for every two rings that
// overlap. A ring built as a trigger collider works too (the trigger enter of a collider tagged
// "Player").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Monster;
class Player;

class MonsterDetector : public engine::Component {
public:
    engine::Ref<engine::GameObject> Enemy;
    float radius = 3;

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void Notice();
    Monster* EnemyMonster();
    engine::Ref<Player> player_;
    engine::Ref<engine::GameObject> cachedEnemy_;  // the Enemy whose Monster monster_ is
    engine::Ref<Monster> monster_;
    float playerRadius_ = -1;
};
