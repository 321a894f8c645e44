// The geometry and timing of the boss patterns as plain functions: when the player counts as near, where
// the hand and line hazards fall, where a lunge ends and how the boss's pointer turns, where a summoned
// monster stands, and the shortest turn to a drawn angle. The pattern components only wait and call these.
#pragma once

#include "engine/core/Math.h"

namespace BossPatternRules {

// The player is near when closer than this to the pattern's object.
inline constexpr float kNearDistance = 10;
// A far cycle waits this long (the hand waits its usual 3 s).
inline constexpr float kFarWait = 2;
inline constexpr float kHandCycle = 3;
inline constexpr float kLineCycle = 2;
inline constexpr float kLineSpread = 5;
inline constexpr float kLungeDistance = 5;
inline constexpr int kSummonCount = 10;
inline constexpr float kSummonRadius = 2;
inline constexpr float kRadToDeg = 57.29578f;

bool IsNear(engine::Vec3 patternPosition, engine::Vec3 playerPosition);

struct Placement {
    engine::Vec3 position;
    float rotationZ = 0;  // degrees about the viewing axis
};
// A hand hazard: on the player, turned by `angle` (drawn in [-180, 180]).
Placement HandDodgePlacement(engine::Vec3 playerPosition, float angle);
// A line hazard: the player's position moved by `offsetY` (drawn in [-5, 5]) along y, turned by `angle`
// (drawn in [-90, 90]).
Placement LineDodgePlacement(engine::Vec3 playerPosition, float offsetY, float angle);

// The lunge: 5 units from the boss along the unit vector to the player (the boss itself when they meet).
engine::Vec3 LungeDestination(engine::Vec3 bossPosition, engine::Vec3 playerPosition);
// The pointer's rotation for a direction: its angle in degrees plus 90.
float LungeFacing(engine::Vec3 bossPosition, engine::Vec3 playerPosition);

// A summoned monster's place: the goal plus 2 × the unit vector of (x, y, 0) of a point of the unit ball;
// a point with x = y = 0 puts it on the goal's centre.
engine::Vec3 SummonPosition(engine::Vec3 goalPosition, engine::Vec3 unitBallPoint);

// The end angle of a turn from `current` to `target` degrees the shortest way round.
float ShortestTurnEnd(float current, float target);

}  // namespace BossPatternRules
