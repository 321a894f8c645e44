// On each ground tile of the endless background: a tile more than 25 units from the player goes back to
// the map pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player;

class BaseMap : public engine::Component {
public:
    engine::Ref<Player> player;

    void Start() override;
    void Update() override;
};
