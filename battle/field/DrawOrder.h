// The battle's drawing order, back to front: every sprite on the field takes its sorting order from this
// one list. A part drawn just under or over its layer (an outline, a glow, a shine) adds or subtracts one
// or two.
#pragma once

struct DrawOrder {
    static constexpr int kGround = -100;
    static constexpr int kGroundDetail = -99;
    static constexpr int kDust = -10;
    // The goal and the dropped gold coins lie on the ground itself.
    static constexpr int kGoalAndGold = 0;
    static constexpr int kObstacleShade = 1;
    static constexpr int kObstacle = 2;
    // A boss's falling hazards and charge lines.
    static constexpr int kHazard = 3;
    // The skills' areas (the thorn field, the poison cloud) lie under the monsters.
    static constexpr int kSkillArea = 4;
    // The buff pick-ups: over the skills' areas, under the bosses.
    static constexpr int kPickUp = 5;
    static constexpr int kBoss = 8;
    static constexpr int kMonster = 10;
    static constexpr int kPlayer = 20;
    // The shield is over the player.
    static constexpr int kShield = 24;
    static constexpr int kMissile = 30;
    static constexpr int kEffect = 40;
    static constexpr int kBomb = 42;
    // Monsters' hit-point bars and marks.
    static constexpr int kBar = 45;
    static constexpr int kThunder = 46;
    // The stage map's fog circle.
    static constexpr int kFog = 60;
    // The camera's screen fog, over everything on the field.
    static constexpr int kScreenFog = 1000;
};
