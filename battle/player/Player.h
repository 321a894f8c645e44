// The one character of the battle. It holds every battle stat, turns the joystick's two axes (the
// on-screen stick plus arrows and WASD) into movement, spends and restores stamina, owns the single gate
// through which every change of hit points passes (shield charges, the dodge roll, hit feedback), reacts
// to what it touches (goal, hazards, monsters, the map's edge) and picks the monster that its shots aim
// at. It fires on its own: every attack interval one volley at its target, the volley's size and the
// orbit set by six upgrade counters, with two timed pick-up buffs (the rainbow ring and the speed boost).
//
// The stage loop owns the object: it keeps it hidden until the landing, fills hit points and stamina,
// starts the auto-attack and the run dust, and stops it at the end. The player acts only in Play.
#pragma once

#include <string>

#include "core/tables/ArtifactBookLevelTableData.h"
#include "core/tables/CharacterLevelTableData.h"
#include "core/tables/CharacterTableData.h"
#include "core/tables/MissileTableData.h"
#include "core/tables/SkillBookLevelTableData.h"
#include "core/tables/TipBookLevelTableData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UserData;
class GameManager;
class GameScene;

enum class PlayerState { Move = 0, Stop = 1 };

class Player : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetEnemy;
    engine::Template ItemMovementBuffEffect;
    engine::Template ItemRainbowBeanBuffEffect;
    engine::Template LandingEffect;
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::GameObject> RotationObject;
    engine::Ref<engine::GameObject> SlowRotationObject;
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<engine::GameObject> Monster;
    engine::Ref<engine::GameObject> Missile;
    engine::Ref<engine::GameObject> Dodge;
    engine::Ref<engine::GameObject> RotationMissileGroup;
    engine::Ref<engine::GameObject> RotationMissileObject;
    engine::Template RotationMissile;
    engine::Ref<engine::GameObject> RotationMissileRotationObject;
    engine::Vec3 movDir{};

    float attackDamage = 0;
    float attackSpeed = 0;
    float maxHp = 0;
    float movementSpeed = 0;
    float maxStamina = 0;
    float staminaRestore = 0;
    float criticalChance = 0;
    float criticalDamage = 0;
    float actualDeal = 0;
    float add_ItemBuff_Hp = 0;
    float multiplier_ItemBuff_Stamina = 1;
    float add_GetMoreItem = 0;
    float multiplier_GetMoreGold = 1;
    float multiplier_BossMoreDamage = 1;
    float multiplier_ItemGetRange = 1;
    float add_InstantDeath = 0;
    float add_Stats_Dodge = 0;
    float shieldCount = 0;
    float stamina = 0;
    float hp = 0;
    bool isItemMovementBuffStatus = false;
    engine::Ref<engine::GameObject> movementBuffEffectInstance;
    bool isItemRainbowBeanBuffStatus = false;
    engine::Ref<engine::GameObject> rainbowBeanBuffEffectInstance;
    float damageMultiplier = 1;
    float attackSpeedMultiplier = 1;
    float movementSpeedMultiplier = 1;
    float missileSpeed = 0;
    float rotationMissileSpeed = 0;
    float attackDamageCount = 0;
    float normalMissileCount = 0;
    float rotationMissileCount = 0;
    float missileSpeedCount = 0;
    float rotationSpeedCount = 0;
    float attackSpeedCount = 0;
    PlayerState curPlayerState = PlayerState::Stop;
    engine::Template MissLabelPrefab;

    const UserData* userData = nullptr;
    const CharacterTable* characterTable = nullptr;
    const CharacterLevelTable* characterLevelTable = nullptr;
    const MissileTable* missileTable = nullptr;
    const SkillBookLevelTable* skillBookLevelTable = nullptr;
    const ArtifactBookLevelTable* artifactBookLevelTable = nullptr;
    const TipBookLevelTable* tipBookLevelTable = nullptr;

    engine::RoutineHandle shootRoutine;
    engine::RoutineHandle movementBuffRoutine;
    float speedBeforeBuff = 0;
    float buffedMovementSpeed = 0;
    float itemBuffTimeMultiplier_MovementSpeed = 1;
    engine::RoutineHandle rainbowBeanBuffRoutine;
    engine::RoutineHandle circleShootRoutine;
    float itemBuffTimeMultiplier_RainbowBean = 1;

    // Plain stat properties.
    float AttackDamage() const { return attackDamage; }
    void AttackDamage(float v) { attackDamage = actualDeal = v; }
    float ActualDeal() const { return actualDeal; }
    void ActualDeal(float v) { actualDeal = v; }
    float AttackSpeed() const { return attackSpeed; }
    void AttackSpeed(float v) { attackSpeed = v; }
    float MaxHp() const { return maxHp; }
    void MaxHp(float v) { maxHp = v; }
    float MovementSpeed() const { return movementSpeed; }
    void MovementSpeed(float v) { movementSpeed = v; }
    float MaxStamina() const { return maxStamina; }
    void MaxStamina(float v) { maxStamina = v; }
    float StaminaRestore() const { return staminaRestore; }
    void StaminaRestore(float v) { staminaRestore = v; }
    float CriticalChance() const { return criticalChance; }
    void CriticalChance(float v) { criticalChance = v; }
    float CriticalDamage() const { return criticalDamage; }
    void CriticalDamage(float v) { criticalDamage = v; }
    float MissileSpeed() const { return missileSpeed; }
    void MissileSpeed(float v) { missileSpeed = v; }
    float RotationMissileSpeed() const { return rotationMissileSpeed; }
    void RotationMissileSpeed(float v) { rotationMissileSpeed = v; }

    // The multipliers scale the stat by the whole new value each time (callers pass running totals).
    float DamageMultiplier() const { return damageMultiplier; }
    void DamageMultiplier(float v);
    float AttackSpeedMultiplier() const { return attackSpeedMultiplier; }
    void AttackSpeedMultiplier(float v);
    float MovementSpeedMultiplier() const { return movementSpeedMultiplier; }
    void MovementSpeedMultiplier(float v);

    // The damage gate and the stamina clamp.
    float Hp() const { return hp; }
    void Hp(float v);
    float Stamina() const { return stamina; }
    void Stamina(float v);

    // The six upgrade counters; a value over its cap raises the attack-damage counter instead.
    float AttackDamageCount() const { return attackDamageCount; }
    void AttackDamageCount(float v);
    float NormalMissileCount() const { return normalMissileCount; }
    void NormalMissileCount(float v);
    float RotationMissileCount() const { return rotationMissileCount; }
    void RotationMissileCount(float v);
    float RotationSpeedCount() const { return rotationSpeedCount; }
    void RotationSpeedCount(float v);
    float AttackSpeedCount() const { return attackSpeedCount; }
    void AttackSpeedCount(float v);
    float MissileSpeedCount() const { return missileSpeedCount; }
    void MissileSpeedCount(float v);

    void SetCharacterAnimation(const std::string& trigger);
    engine::GameObject* GetTarget();
    engine::GameObject* FindNearestEnemy();
    float DistanceToPlayer(engine::GameObject* obj) const;
    void MoveByInput();
    void UpdateStamina(float stepTime);

    // Attacks and buffs.
    void StartShootMissile();
    void ShowRunEffect();
    void RainbowBeanBuff(float buffTime);
    void MovementSpeedBuff(float multiplier, float buffTime);
    // One aimed volley at `target` (the shots of a cycle of the auto-attack).
    void FireVolley(engine::GameObject* target);

    // The stats of a new battle, from the record and the tables (run once, when the scene starts).
    void InitialStats();
    // Equipped artifacts and awakening add their stats here once they exist in the battle.
    void ArtifactInitialize();
    void AwakeningInitialize();

    // The battle's player: the game manager's player component (nullptr outside a battle).
    static Player* Current();
    // The battle's game manager and screen when the scene has them; never created from here, so that the
    // hub's idle character (which also carries a Player) brings no battle objects into the hub.
    static GameManager* BattleManager();
    static GameScene* BattleScreen();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(engine::Collider* other) override;
    // Leaving the map (the fog's edge): all hit points, through the damage gate.
    void MapOut();

private:
    engine::Routine ShootRoutine(float attackDelay);
    engine::Routine CircleShootRoutine(float attackDelay, int ringSize);
    engine::Routine RainbowBeanBuffSequence(float buffTime);
    engine::Routine MovementSpeedBuffSequence(float buffTime);
    engine::Routine RunEffectRoutine();
    void RebuildOrbit(int count);
    void LaunchAdditional(engine::Vec3 direction);
    bool IsOverCap(float v, int cap) const { return v > static_cast<float>(cap); }
    const MissileTableData* MissileRow() const;
    bool statsReady_ = false;
};
