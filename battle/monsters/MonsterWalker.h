// The walk shared by the monster kinds: at its first frame a monster heads for the place where the player
// stood, in `Move`; every frame the kind moves it and then its `Sprite` child turns towards the direction
// of travel. The kinds (NormalMonster, ArmorMonster, GiantMonster, SpeedMonster) differ in speeds and in
// what they do once they notice the player.
#pragma once

#include "battle/monsters/MonsterMoveState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Monster;
class Player;

class MonsterWalker : public engine::Component {
public:
    engine::Ref<Player> player;
    engine::Vec3 moveDirection{};
    engine::Vec3 startPosition{};
    engine::Ref<engine::GameObject> Sprite;
    MonsterMoveState moveState = MonsterMoveState::Spawn;

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // The kind's own set-up and step (dt = frame time, speed = the monster's MovementSpeed).
    virtual void SetupKind(float /*speed*/) {}
    virtual void Step(float dt, float speed) = 0;
    void TurnSprite(float dt);
    Monster* monster() const;
    engine::Vec3 PlayerPosition() const;

    engine::Ref<Monster> monster_;

private:
    engine::Vec2 facedDirection_{};  // the direction whose angle facedAngle_ holds
    float facedAngle_ = 0;
};
