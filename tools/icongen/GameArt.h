// The pictures of the game that are not icons of a table row: the loading screen's emblem, the monsters
// of the battle field (seen from above, their front at the bottom of the picture, so that the turning
// sprite leads with its eyes), the obstacles, and the red edge the screen shows when the player is hit.
// Each paints a whole picture onto a canvas; a monster or an obstacle keeps an outline of its own.
#pragma once

#include "tools/icongen/IconCanvas.h"

namespace icongen::art {

// The emblem on a 256 x 256 canvas: the runner in its circle of light, ringed in gold.
void Logo(IconCanvas& c);
// The runner facing the player, on a 256 x 256 canvas (the character screen's figure).
void Hero(IconCanvas& c);
// Monster look `look` (0 slime, 1 runner, 2 giant, 3 crystal shell, 4 beetle, 5 hopper) on a 128 canvas.
void Monster(IconCanvas& c, int look);
constexpr int kMonsterLooks = 6;
// Obstacle `type` (0 crate, 1 boulder, 2 log) on a 128 canvas: the crate fills a 4:3 band across the
// middle, the log an 8:3 band, the boulder the whole square.
void Obstacle(IconCanvas& c, int type);
constexpr int kObstacleTypes = 3;
// A soft red edge around a clear middle, to be stretched over the whole screen.
void HitEdge(IconCanvas& c);

}  // namespace icongen::art
