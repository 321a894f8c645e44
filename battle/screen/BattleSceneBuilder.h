// Builds the battle scene (scene 2) in code: the world and screen cameras with the screen fog, the parents
// of the battle's objects, the game manager and the battle screen with its heads-up display, stick, goal
// arrow, boss panel, the three battle popups, the pause screen and the screen templates, the ad manager,
// and the field pieces (player, pools, spawner, ground, effects, camera shake). Obstacles are drawn here.
#pragma once

#include "engine/core/Engine.h"

class BattleSceneBuilder {
public:
    static void BuildScene();

    // The screen templates.
    static engine::Template Obstacle(int type);
    static engine::Template HpAlert();
    static engine::Template ArtifactSlot();
    static engine::Template MissionList_WhiteVersion();
};
