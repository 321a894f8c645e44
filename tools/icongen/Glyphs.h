// The pictures drawn on the game's icons, each a shape on a 128 x 128 grid: artifact kinds, awakening
// abilities, skills, the goods of the shop and the investments, and the hub's menus and close mark.
#pragma once

#include "tools/icongen/IconCanvas.h"

namespace icongen::glyph {

Sdf Slingshot();
Sdf Wand();
Sdf Vest();
Sdf Cloak();
Sdf Fairy();
Sdf Drone();
Sdf RingJewel();
Sdf Charm();

Sdf Eye();
Sdf Heart(float cx = 64, float cy = 66, float s = 1);
Sdf Swoosh();
Sdf Bolt(float cx = 64, float cy = 64, float s = 1);
Sdf Crosshair();
Sdf Chevrons();
Sdf Skull();
Sdf Magnet();
Sdf Crown();

Sdf Thorns();
Sdf ShieldShape();
Sdf Bomb();
Sdf Cloud();

Sdf Coin(float cx, float cy, float r);
Sdf Gem(float cx, float cy, float s);
Sdf Chest(float cx, float cy, float s);
Sdf Gift();

Sdf Gear();
Sdf Megaphone();
Sdf Trophy();
Sdf OpenBook();
Sdf Person();
Sdf Sparkles();
Sdf Flame();
Sdf Bag();
Sdf Cross();
Sdf Bulb();

}  // namespace icongen::glyph
