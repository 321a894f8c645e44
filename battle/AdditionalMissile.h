// Every shot of a volley besides the aimed one, and each shot of the rainbow ring: the shooter sets
// `moveDir` and calls InvokeInitialize; it flies straight along it and returns to the additional missile
// pool on its first hit, on an obstacle or 3 s after launch (the timer of an earlier launch never returns
// it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Player;

class AdditionalMissile : public engine::Component {
public:
    engine::Vec3 moveDir{};
    engine::Vec3 startPosition{};
    engine::Ref<Player> player;

    void Awake() override;
    void InvokeInitialize();
    void ReturnToPool();
    void OnTriggerEnter(engine::Collider* other) override;
};
