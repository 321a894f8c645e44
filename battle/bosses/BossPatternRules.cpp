/*
 * Works out distances, places and angles for the boss patterns from the arguments alone, with no
 * state kept between calls.
 */
#include "battle/bosses/BossPatternRules.h"

#include <cmath>

using namespace engine;

namespace BossPatternRules {

bool IsNear(Vec3 patternPosition, Vec3 playerPosition) {
    return Vec3::Distance(patternPosition, playerPosition) < kNearDistance;
}

Placement HandDodgePlacement(Vec3 playerPosition, float angle) {
    return {playerPosition, angle};
}

Placement LineDodgePlacement(Vec3 playerPosition, float offsetY, float angle) {
    return {playerPosition + Vec3{0, offsetY, 0}, angle};
}

// The length is fixed, so a lunge can overshoot: a player 2 units away is passed by 3.
Vec3 LungeDestination(Vec3 bossPosition, Vec3 playerPosition) {
    Vec3 d = (playerPosition - bossPosition).Normalized();
    return bossPosition + d * kLungeDistance;
}

// The 90 makes straight down the zero angle: a player below gives -90 + 90 = 0, one to the right
// gives 90.
float LungeFacing(Vec3 bossPosition, Vec3 playerPosition) {
    Vec3 d = (playerPosition - bossPosition).Normalized();
    return std::atan2(d.y, d.x) * kRadToDeg + 90;
}

Vec3 SummonPosition(Vec3 goalPosition, Vec3 unitBallPoint) {
    Vec3 flat = Vec3{unitBallPoint.x, unitBallPoint.y, 0}.Normalized();
    return goalPosition + flat * kSummonRadius;
}

// fmod leaves the difference within 360 either way, so one correction is enough. From 170 to -170
// the difference is -340, which becomes 20, and the turn ends at 190, not -170.
float ShortestTurnEnd(float current, float target) {
    float delta = std::fmod(target - current, 360.f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return current + delta;
}

}  // namespace BossPatternRules
