// The boss templates, by the monster table's boss index, each a "Monster"-tagged body with a solid
// collider, the Boss component and one pattern, in its own shape and colour:
//   0 the swamp toad king (green, Boss_Hand), 1 the stoneshell tortoise (stone grey, NormalBoss),
//   2 the storm bat (violet, Boss_Moving, with its pointer), 3 the fog golem (blue grey, Boss_Summon,
//   with its growing area), 4 the shadow dragon (crimson, Boss_Thorn, with its thorn ring that bites).
// Also the hazards the patterns drop and the summoning burst.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

class BossTemplates {
public:
    static constexpr float kBodyRadius = 0.8f;

    // By boss index 0 ... 4 (the summoner takes its monsters from the spawner's list).
    static std::vector<engine::Template> Bosses();
    static engine::Template Boss_Hand();
    static engine::Template NormalBoss();
    static engine::Template Boss_Moving();
    static engine::Template Boss_Summon();
    static engine::Template Boss_Thorn();

    static engine::Template HandDodge();
    static engine::Template LineDodge();
    static engine::Template SummonEffect();
};
