// The boss standing on the goal of a boss stage. It has a monster's hit-point and damage-number rules
// (hit points from its table row and the stage's starting monster level, a floating number and a red
// flash per hit) but no movement of its own and no kill count: what it does in the fight comes from the
// pattern component next to it, which also raises `isWarningStatus` while the player is near. Its death
// drops a coin and reveals the goal; whatever removes it shows the boss death effect and takes its bar.
// Its hit points change only through `Hp(v)`, after the source has set `isCritical` or `isSkillDamage`.
#pragma once

#include "battle/bosses/BossPanelSource.h"
#include "core/tables/MonsterLevelTableData.h"
#include "core/tables/MonsterTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

class Player;

class Boss : public engine::Component, public BossPanelSource {
public:
    engine::Ref<Player> player;
    engine::Ref<engine::SpriteRenderer> Image;
    engine::Template HpBarPrefab;
    engine::Ref<engine::GameObject> hpBar;
    engine::Ref<engine::GameObject> damageLabel;
    int monsterIndex = 0;
    bool isWarningStatus = false;
    bool isCritical = false;
    bool isSkillDamage = false;
    const MonsterLevelTable* monsterLevelTable = nullptr;
    const MonsterTable* monsterTable = nullptr;

    float Hp() const { return hp_; }
    void Hp(float v);
    float MaxHp() const { return maxHp_; }
    void MaxHp(float v) { maxHp_ = v; }
    float AttackDamage() const { return attackDamage_; }
    void AttackDamage(float v) { attackDamage_ = v; }

    // The set-up of the first frame: stats, arrival sound, the bar.
    void Setup();
    void ShowDamageLabel(float newHp, float oldHp, bool critical, bool skill);
    engine::Routine HitFlash();

    // What the stage loop's boss panel reads.
    bool IsWarningStatus() const override { return isWarningStatus; }
    float BossHp() const override { return hp_; }
    float BossMaxHp() const override { return maxHp_; }
    void SetMonsterIndex(int index) override { monsterIndex = index; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float hp_ = 0;
    float maxHp_ = 0;
    float attackDamage_ = 0;
    bool setUp_ = false;
};
