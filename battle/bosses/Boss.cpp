#include "battle/bosses/Boss.h"

#include <algorithm>

#include "battle/bosses/BossRules.h"
#include "battle/bosses/HpBarPrefab.h"
#include "battle/effects/DamageLabelRules.h"
#include "battle/effects/DamageLabels.h"
#include "battle/effects/EffectManager.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/ObjectPoolManager.h"
#include "core/SoundManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"

using namespace engine;

void Boss::Awake() {
    if (GameManager* gm = GameManager::Instance()) player = gm->player;
    if (DesignData* data = DesignData::Instance()) {
        monsterLevelTable = data->monsterLevelTable;
        monsterTable = data->monsterTable;
    }
}

void Boss::Start() {
    Setup();
}

// The boss is listed with the living monsters while it is switched on.
void Boss::OnEnable() {
    if (GameManager* gm = Player::BattleManager()) gm->Enlist(gameObject());
}

void Boss::OnDisable() {
    if (!Engine::HasCurrent() || Engine::Current().IsUnloading()) return;
    if (GameManager* gm = Player::BattleManager()) gm->Dismiss(gameObject());
}

// The boss is made during the stage's start, so the level row is that of the stage's starting monster
// level. A row that the table does not hold leaves the boss without hit points: it falls at once.
void Boss::Setup() {
    if (setUp_) return;
    setUp_ = true;
    if (!player)
        if (GameManager* gm = GameManager::Instance()) player = gm->player;
    const MonsterTableData* row = nullptr;
    if (monsterTable && monsterIndex >= 0 &&
        static_cast<size_t>(monsterIndex) < monsterTable->dataArray.size())
        row = &monsterTable->dataArray[static_cast<size_t>(monsterIndex)];
    if (!row) Log::Warning("Boss row " + std::to_string(monsterIndex) + " is not in the monster table");
    const MonsterLevelTableData* level = nullptr;
    if (monsterLevelTable && !monsterLevelTable->dataArray.empty()) {
        GameManager* gm = GameManager::Instance();
        int index = (gm ? gm->MonsterLevel() : 1) - 1;
        int last = static_cast<int>(monsterLevelTable->dataArray.size()) - 1;
        level = &monsterLevelTable->dataArray[static_cast<size_t>(std::clamp(index, 0, last))];
    }
    BossStats stats =
        BossRules::Stats(row ? row->hp : 0, row ? row->attackdamage : 0, level ? level->hpgrowthvalue : 1.f,
                         level ? level->attackdamagegrowthvalue : 1.f);
    MaxHp(stats.maxHp);
    AttackDamage(stats.attackDamage);
    Hp(MaxHp());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("BossDie");

    GameScene* scene = GameScene::Instance();
    if (HpBarPrefab && scene) {
        hpBar = Instantiate(HpBarPrefab, TransformOf(scene->HpBar));
        if (GameObject* bar = hpBar.Get())
            if (auto* holder = bar->GetComponent<::HpBarPrefab>()) {
                holder->boss = this;
                if (Label* text = holder->Text_Hp.Get()) text->SetText("");
            }
    }
}

void Boss::Hp(float v) {
    float h = hp_;
    if (v < h) ShowDamageLabel(v, h, isCritical, isSkillDamage);
    hp_ = v;
    if (v <= 0) Destroy(gameObject());
}

void Boss::ShowDamageLabel(float newHp, float oldHp, bool critical, bool skill) {
    isCritical = false;
    isSkillDamage = false;
    damageLabel = DamageLabels::Show(transform().position(), newHp, oldHp, critical, skill);
    if (newHp > 0 && gameObject()->activeInHierarchy()) StartRoutine(HitFlash());
}

Routine Boss::HitFlash() {
    if (SpriteRenderer* body = Image.Get()) body->color = Color::Red();
    co_await WaitSeconds(BossRules::kHitFlashTime);
    if (SpriteRenderer* body = Image.Get()) body->color = Color::White();
}

// A boss brought to 0 drops its coin and reveals the goal; whatever removes it (its death, or the map
// being cleared when the player leaves) shows the death effect and takes its bar. While the scene
// unloads nothing is taken from the pools and nothing is made.
void Boss::OnDestroy() {
    if (!Engine::HasCurrent() || Engine::Current().IsUnloading()) return;
    Vec3 at = transform().position();
    GameManager* gm = GameManager::Instance();
    if (hp_ <= 0 && setUp_) {
        if (ObjectPool* pool = ObjectPoolManager::PoolOf(&ObjectPoolManager::GoldPrefabPool))
            if (GameObject* coin = pool->GetObject()) coin->transform().SetPosition(at);
        if (GameObject* goal = gm ? gm->_Goal.Get() : nullptr; goal && !goal->IsDestroying()) {
            goal->SetActive(true);
            Tweens::PunchScale(goal->transform(), {0.3f, 0.3f, 0}, 0.5f, 8, 0.6f);
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("MonsterDie");
    }
    if (EffectManager* effects = EffectManager::Instance(); effects && effects->BossDieEffect)
        Instantiate(effects->BossDieEffect, TransformOf(effects->Effect), at);
    if (GameObject* bar = hpBar.Get()) Destroy(bar);
}
