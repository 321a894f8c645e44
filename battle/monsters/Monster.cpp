/*
 * Carries a monster from set-up to removal. Setup turns the table rows into stats once, Hp(v)
 * shows the damage and requests destruction at 0 or below, and OnDestroy tells from hp_ and setUp_
 * whether the removal was a kill. OnEnable and OnDisable keep the game manager's list in step with
 * the monster's active state.
 */
#include "battle/monsters/Monster.h"

#include <cmath>

#include "battle/effects/DamageLabels.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/ObjectPoolManager.h"
#include "core/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void Monster::Awake() {
    player = Player::Current();
    if (DesignData* data = DesignData::Instance()) {
        monsterLevelTable = data->monsterLevelTable;
        monsterTable = data->monsterTable;
    }
}

void Monster::Start() {
    Setup();
}

// Living monsters are listed by the game manager while they are switched on.
void Monster::OnEnable() {
    if (GameManager* gm = Player::BattleManager()) gm->Enlist(gameObject());
}

void Monster::OnDisable() {
    // During an unload the game manager may already be going away, so the list is left alone.
    if (!Engine::HasCurrent() || Engine::Current().IsUnloading()) return;
    if (GameManager* gm = Player::BattleManager()) gm->Dismiss(gameObject());
}

// Hit points from the row and the level's growth (none for the one-point monster), truncated to a
// whole number; the attack grows for every row and keeps its fraction.
void Monster::Setup() {
    if (setUp_) return;
    const MonsterTableData* row = nullptr;
    if (monsterTable && monsterIndex >= 0 &&
        static_cast<size_t>(monsterIndex) < monsterTable->dataArray.size())
        row = &monsterTable->dataArray[static_cast<size_t>(monsterIndex)];
    const MonsterLevelTableData* level = nullptr;
    if (monsterLevelTable && !monsterLevelTable->dataArray.empty()) {
        GameManager* gm = Player::BattleManager();
        // Monster levels count from 1 and rows from 0. The clamp keeps a level past the table on
        // its last row: with 10 rows, level 12 gives index 11 and reads row 9.
        int index = (gm ? gm->MonsterLevel() : 1) - 1;
        int last = static_cast<int>(monsterLevelTable->dataArray.size()) - 1;
        level = &monsterLevelTable->dataArray[static_cast<size_t>(std::clamp(index, 0, last))];
    }
    // Without a table row the monster removes itself; setUp_ stays false, so OnDestroy counts no
    // kill for it.
    if (!row) {
        Destroy(gameObject());
        return;
    }
    setUp_ = true;
    float hpGrowth = level ? level->hpgrowthvalue : 1.f;
    float attackGrowth = level ? level->attackdamagegrowthvalue : 1.f;
    // For other rows, 25 hit points at a growth of 1.15 make 28.75, stored as 28.
    if (monsterIndex == kOnePointMonster)
        MaxHp(std::trunc(row->hp));
    else
        MaxHp(std::trunc(row->hp * hpGrowth));
    MovementSpeed(row->movementspeed);
    AttackDamage(row->attackdamage * attackGrowth);
    // hp_ is still 0 here, so this counts as a rise and shows no damage label.
    Hp(MaxHp());
}

void Monster::Hp(float v) {
    float h = hp_;
    if (v < h) {
        // The size of the hit is ignored: a monster at 5 goes to 4 whether the caller asked for 3
        // or -20.
        if (monsterIndex == kOnePointMonster) v = h - 1;
        ShowDamageLabel(v, h, isCritical, isSkillDamage);
    }
    hp_ = v;
    if (v <= 0) Destroy(gameObject());
}

void Monster::ShowDamageLabel(float newHp, float oldHp, bool critical, bool skill) {
    // The flags describe one hit only. Hp passed them in by value, so clearing them here keeps
    // this label right and stops the next hit from inheriting them.
    isCritical = false;
    isSkillDamage = false;
    damageLabel = DamageLabels::Show(transform().position(), newHp, oldHp, critical, skill);
    // A dying or inactive monster gets the label but no flash.
    if (newHp > 0 && gameObject()->activeInHierarchy()) StartRoutine(HitFlash());
}

Routine Monster::HitFlash() {
    if (SpriteRenderer* body = Image.Get()) body->color = Color::Red();
    co_await WaitSeconds(0.05);
    // The reference is looked up again after the wait, since the sprite may have gone in the
    // meantime.
    if (SpriteRenderer* body = Image.Get()) body->color = Color::White();
}

void Monster::Update() {
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    // The hit points are untouched here, so a monster left behind with points remaining is no
    // kill.
    if (Vec3::Distance(p->transform().position(), transform().position()) > kLeashDistance)
        Destroy(gameObject());
}

void Monster::DropReward() {
    if (ObjectPool* pool = ObjectPoolManager::PoolOf(&ObjectPoolManager::GoldPrefabPool))
        if (GameObject* coin = pool->GetObject()) coin->transform().SetPosition(transform().position());
}

// Whatever removes the monster shows its death effect; only a monster at 0 hit points counts a kill,
// drops its reward and plays the death sound. Nothing is made while the scene unloads.
void Monster::OnDestroy() {
    if (!Engine::HasCurrent() || Engine::Current().IsUnloading()) return;
    // hp_ starts at 0, so setUp_ is needed to tell a killed monster from one that never got its
    // stats.
    if (hp_ <= 0 && setUp_) {
        if (GameManager* gm = Player::BattleManager()) gm->MonsterKillCount(gm->MonsterKillCount() + 1);
        DropReward();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("MonsterDie");
    }
    if (ObjectPool* pool = ObjectPoolManager::PoolOf(&ObjectPoolManager::DieEffectPool))
        if (GameObject* fx = pool->GetObject()) fx->transform().SetPosition(transform().position());
}
