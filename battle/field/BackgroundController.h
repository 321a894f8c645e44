// The endless ground: tiles of 15.5 x 12.4 taken from the map pool as the player walks. When the player
// moves past the current tile's centre (3 units sideways, 0.5 up or down) the centre shifts by one tile
// and the three tiles of the new column or row are placed, except where an active tile already bears
// that position's name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Player;

class BackgroundController : public engine::Component {
public:
    static constexpr float kTileWidth = 15.5f;
    static constexpr float kTileHeight = 12.4f;

    engine::Ref<engine::GameObject> BaseMapDummy;
    engine::Ref<Player> player;
    engine::Vec3 tileCenter{};

    void Start() override;
    void Update() override;

    // The name a tile at `p` bears: its position as text, "(x, y, z)" with one decimal each.
    static std::string PositionText(engine::Vec3 p);
    // Takes a tile from the map pool to `p`, or gives it back when a tile already stands there.
    void PlaceTile(engine::Vec3 p);
};
