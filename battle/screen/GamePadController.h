// The four direction pads around the on-screen stick: each pad shows while the player moves its way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player;

class GamePadController : public engine::Component {
public:
    engine::Ref<Player> player;
    engine::Ref<engine::GameObject> Pad_Up;
    engine::Ref<engine::GameObject> Pad_Down;
    engine::Ref<engine::GameObject> Pad_Right;
    engine::Ref<engine::GameObject> Pad_Left;

    void Awake() override;
    void Update() override;
};
