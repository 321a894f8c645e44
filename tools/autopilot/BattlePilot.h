// The autopilot's hands in a battle: each frame of play it picks a direction and holds the on-screen stick
// that way, through the same pointer input a finger on the stick gives. It heads for the goal (first the
// stage's artifact when one lies on the field; on a boss stage it fights the boss from close by, where the
// shots keep to it, and steps off the line of a lunge), steps aside from monsters, the boss's hazards and
// obstacles, stays inside the closing fog, takes a heart when hurt and sidesteps when something holds it in
// place. It reads the field only through the game manager's lists and the objects' tags.
#pragma once

#include "engine/core/Math.h"

class GameManager;
class Player;

class BattlePilot {
public:
    // One frame of steering while the stage is in Play.
    void Steer(GameManager& gm, Player& player);
    // Lets go of the stick (the end of a stage).
    void Release();

private:
    engine::Vec3 Direction(GameManager& gm, Player& player);
    void Hold(engine::Vec3 direction);

    bool pressed_ = false;
    engine::Vec2 centre_{};
    float radius_ = 0;
    engine::Vec3 lastPosition_{};
    int stuckFrames_ = 0;
    int sidestepFrames_ = 0;
    float sidestepSign_ = 1;
    int frame_ = 0;
    engine::Vec3 lastBossPosition_{};
    bool hadBoss_ = false;
};
