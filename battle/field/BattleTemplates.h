// The battle field's look and make-up, built in code: the templates of the player's shots, the monsters,
// the coin, the ground tiles, the goal, the stage map and the effects (each with its own shape and colour,
// health bars on the monsters, hit flashes and death effects), and the scene pieces that use them: the
// player character with its orbit, the battle pools, the spawner, the endless ground and the effect
// holder. The scene builder calls these with the battle's parents.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class Player;
class SpawnManager;
class BackgroundController;
class EffectManager;
class ObjectPoolManager;
class CameraShake;

namespace engine {
class Camera;
}

// The parents that the field pieces hang their objects on (the game manager's and the screen's).
struct BattleFieldParents {
    engine::GameObject* monster = nullptr;      // monsters
    engine::GameObject* item = nullptr;         // pick-ups and dropped gold
    engine::GameObject* missile = nullptr;      // normal and additional missiles in flight
    engine::GameObject* effect = nullptr;       // one-shot effects
    engine::GameObject* dodge = nullptr;        // boss hazards
    engine::GameObject* damageLabel = nullptr;  // damage numbers (a screen rectangle)
    engine::GameObject* pools = nullptr;        // where idle pooled copies wait (scene root when null)
};

class BattleTemplates {
public:
    // Field templates.
    static engine::Template Goal();
    static engine::Template StageMap();
    // One template per MonsterTable row (rows 0 ... count - 1); the kinds cycle through normal, speed,
    // giant, the one-point monster, armour and a second runner.
    static std::vector<engine::Template> Monsters(int count = 6);
    static engine::Template NormalMissile();
    static engine::Template AdditionalMissile();
    static engine::Template RotationMissile();
    static engine::Template Gold();
    static engine::Template MapTile();

    // Effects and labels.
    static engine::Template HitEffect();
    static engine::Template DieEffect();
    static engine::Template RunEffect();
    static engine::Template GoldGetEffect();
    static engine::Template LandingEffect();
    static engine::Template StageClearEffect();
    static engine::Template BossDieEffect();
    static engine::Template RainbowBeanBuffEffect();
    static engine::Template MovementBuffEffect();
    static engine::Template NormalDamageLabel();
    static engine::Template CriticalDamageLabel();
    static engine::Template SkillDamageLabel();
    static engine::Template MissLabel();
    // The balloon over the character (a screen piece placed under the screen's balloon parent).
    static engine::Template EmotionBalloon();

    // Scene pieces. The player object "Player" (tag "Player") at the origin, with its visual, its two
    // rotation holders and the orbit objects "RotationMissileObject" / "RotationMissileGroup".
    static Player* CreatePlayer(const BattleFieldParents& parents);
    // The battle pools, each under `parents.pools`, handing copies out under the matching parent.
    static ObjectPoolManager* CreatePools(const BattleFieldParents& parents);
    static SpawnManager* CreateSpawner(const BattleFieldParents& parents);
    // The ground: the first tile at the origin and the controller that extends it.
    static BackgroundController* CreateBackground();
    static EffectManager* CreateEffectManager(engine::GameObject* effectParent);
    // Adds the shake to the world camera.
    static CameraShake* AddCameraShake(engine::Camera* camera);
};
