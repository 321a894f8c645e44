// The aimed shot of each volley. The shooter takes it from the normal missile pool, places it at the
// player and calls InvokeInitialize: it flies straight at the player's target at the player's missile
// speed and goes back to its pool on its first hit, on an obstacle, or 3 s after launch. The 3-second
// return belongs to one launch: a missile that went back early and was taken out again is never returned
// by the timer of its earlier flight. AdditionalMissile is the same shot flying along a given direction
// and going back to a pool of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ObjectPool;
class Player;

class Missile : public engine::Component {
public:
    static constexpr float kLifeTime = 3;

    engine::Vec3 moveDir{};
    engine::Vec3 startPosition{};
    engine::Ref<Player> player;

    void Awake() override;
    void InvokeInitialize();
    void ReturnToPool();
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    // The direction of this launch: the aimed shot turns to the player's target.
    virtual void Aim(const Player& p);
    virtual ObjectPool* Pool() const;
};
