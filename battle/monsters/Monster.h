// An ordinary enemy of the battle: hit points and attack scaled by the current monster level, a floating
// damage number and a short red flash when hurt, and on death a kill, a gold coin, the death sound and
// the death effect. Its hit points change only through `Hp(v)`, after the source has set `isCritical` or
// `isSkillDamage`. A monster more than 10 units from the player is removed without a kill; whatever
// removes a monster, its death effect shows, and only a monster at 0 hit points counts a kill.
//
// The monster of table row 3 is special: it gets no hit-point growth and loses exactly 1 point per hit.
#pragma once

#include "core/tables/MonsterLevelTableData.h"
#include "core/tables/MonsterTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

class Player;

class Monster : public engine::Component {
public:
    static constexpr int kOnePointMonster = 3;
    static constexpr float kLeashDistance = 10;

    engine::Ref<Player> player;
    engine::Ref<engine::SpriteRenderer> Image;
    engine::Ref<engine::GameObject> damageLabel;
    int monsterIndex = 0;
    bool isPlayerCatch = false;
    bool isCritical = false;
    bool isSkillDamage = false;
    const MonsterLevelTable* monsterLevelTable = nullptr;
    const MonsterTable* monsterTable = nullptr;

    float Hp() const { return hp_; }
    void Hp(float v);
    float MaxHp() const { return maxHp_; }
    void MaxHp(float v) { maxHp_ = v; }
    float MovementSpeed() const { return movementSpeed_; }
    void MovementSpeed(float v) { movementSpeed_ = v; }
    float AttackDamage() const { return attackDamage_; }
    void AttackDamage(float v) { attackDamage_ = v; }

    // The set-up of the first frame (row `monsterIndex` at the game manager's monster level). It runs once;
    // a contact before the monster's first frame runs it early.
    void Setup();
    void ShowDamageLabel(float newHp, float oldHp, bool critical, bool skill);
    engine::Routine HitFlash();
    // The reward of a kill: the gold coin (pick-ups and drops of later kinds join here).
    void DropReward();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float hp_ = 0;
    float maxHp_ = 0;
    float movementSpeed_ = 0;
    float attackDamage_ = 0;
    bool setUp_ = false;
};
