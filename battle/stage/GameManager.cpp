/*
 * Runs one stage from its opening to its settled result. Awake finds the tables and the stage,
 * Start hides the player and the battle display, and StageStartRoutine builds the field and then
 * opens play. While the state is Play, Update advances the clock, monster level, enemy list, boss
 * panel and fog. A result accepted by SetGameState makes the next Update clear the field and start
 * the matching end routine, which finishes in SettleStageResult; the rewards kept there are what
 * CompensateAdsReward pays later.
 */
#include "battle/stage/GameManager.h"

#include <algorithm>

#include "battle/bosses/BossPanelSource.h"
#include "battle/effects/EffectManager.h"
#include "battle/field/Map.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/screen/StageClearPopup.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rules/StageChoice.h"
#include "rules/StageResult.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {

// The material a renderer draws with, as its own copy.
MaterialPtr OwnMaterialOf(GameObject* obj) {
    if (!obj) return nullptr;
    auto* r = obj->GetComponent<SpriteRenderer>();
    if (!r) r = obj->GetComponentInChildren<SpriteRenderer>(true);
    if (!r) return nullptr;
    // The call matters for its effect: it gives the renderer a material of its own, which
    // `sharedMaterial` then holds. Without it, the fog values set later would reach every renderer
    // sharing the material.
    r->material();
    return r->sharedMaterial;
}

}  // namespace

int GameManager::ReadEnterStage(int stageCount) {
    return StageChoice::Read(1, stageCount);
}

void GameManager::SetGameState(GameState next) {
    // A result counts only during Play, so the first one wins: a GameOver asked for right after a
    // StageClear in the same frame finds the state already changed and is dropped. The opening and
    // the time after End are closed to results in the same way.
    if ((next == GameState::StageClear || next == GameState::GameOver) && curGameState_ != GameState::Play)
        return;
    curGameState_ = next;
}

const StageTableData& GameManager::StageRow() const {
    // The default row is static so that the returned reference stays valid, and callers need no
    // null check when tables are missing or the stage is out of range. Stages count from 1, so
    // stage 1 reads entry 0.
    static const StageTableData empty{};
    if (!tables || stage < 1 || stage > static_cast<int>(tables->stageTable.dataArray.size())) return empty;
    return tables->stageTable.dataArray[static_cast<size_t>(stage - 1)];
}

Vec3 GameManager::PlayerPosition() const {
    GameObject* p = Player.Get();
    return p ? p->transform().position() : Vec3{};
}

void GameManager::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    soundManager = SoundManager::Instance();
    stage = ReadEnterStage(tables ? static_cast<int>(tables->stageTable.dataArray.size()) : 0);
}

void GameManager::Start() {
    if (GameObject* p = Player.Get()) player = p->GetComponent<::Player>();
    const StageTableData& row = StageRow();
    monsterLevelUpTime = row.monsterleveluptime;
    MonsterLevel(row.initialmonsterlevel);
    bossNumber = row.boss;

    GameScene* scene = GameScene::Instance();
    SetActive(Player, false);
    if (scene) {
        SetActive(scene->PlayerHpBar, false);
        SetActive(scene->PlayInfo, false);
        SetActive(scene->Controller, false);
        SetActive(scene->GoalNavigation, false);
    }
    if (::Player* pl = player.Get()) SetActive(pl->RotationMissileObject, false);
    // The fog material must be fetched before the start routine runs, since setting its radius to
    // 0 is that routine's first step.
    fogMaterial = OwnMaterialOf(Fog.Get());
    StartRoutine(StageStartRoutine());
}

Routine GameManager::StageStartRoutine() {
    GameScene* scene = GameScene::Instance();
    if (fogMaterial) fogMaterial->SetFloat(Material::kFogRadius, 0);
    curGameState_ = GameState::Start;
    // The goal is placed first because the boss, the map, the obstacles and the artifact are all
    // positioned from it.
    PlaceGoal();
    if (bossNumber > 0) {
        SpawnBoss();
        // On a boss stage the goal is hidden but kept, as its position still serves the map, the
        // clear animation and the result's distance.
        SetActive(_Goal, false);
    }
    BuildStageMap();
    if (scene) SetActive(scene->GameStartPopup, true);
    co_await WaitSeconds(3);

    // The landing: the character drops in from above, pulling back first.
    scene = GameScene::Instance();
    if (scene) SetActive(scene->GameStartPopup, false);
    SetActive(Player, true);
    ::Player* pl = player.Get();
    if (pl) {
        if (GameObject* c = pl->Character.Get()) {
            c->transform().SetPosition({0, 7, 0});
            pl->SetCharacterAnimation("initiate");
            Tweens::Move(c->transform(), {0, 0, 0}, 1).SetEase(Ease::InBack);
        }
    }
    // This wait equals the length of the drop, so the camera shake and landing effect below fall
    // on the moment of touchdown.
    co_await WaitSeconds(1);

    // The scene and the player are fetched again after a wait, because either may have gone while
    // the routine slept.
    scene = GameScene::Instance();
    pl = player.Get();
    if (scene) scene->DoCameraShake(0.1f);
    StartRoutine(FogRadiusTween(0.3f));
    if (pl) {
        if (pl->LandingEffect) Instantiate(pl->LandingEffect, TransformOf(Effect), transform().position());
        SetActive(pl->RotationMissileObject, true);
        pl->ShowRunEffect();
        pl->Hp(pl->MaxHp());
        pl->Stamina(pl->MaxStamina());
    }
    if (scene) {
        scene->PlayInfoUpdate();  // the bars show the filled values from their first frame
        SetActive(scene->PlayerHpBar, true);
        SetActive(scene->PlayInfo, true);
        SetActive(scene->Controller, true);
    }
    if (pl) pl->StartShootMissile();
    // Play begins only here, about 4 s after the routine started and with the player's bars
    // filled. From now on Update counts play time and SetGameState accepts a result.
    curGameState_ = GameState::Play;
    if (SoundManager* s = soundManager.Get()) s->SetBGM(s->BGM_InGame, 0.5f);
    Log::Info("Stage Start : " + std::to_string(stage));
    co_await WaitSeconds(0.5);

    scene = GameScene::Instance();
    UserData* user = userData.Get();
    // Entry 1 of the tutorial record tells whether this battle is the first. A missing user or a
    // record that is too short counts as not the first, so no tutorial starts.
    bool firstBattle = user && user->tutorialStatus.size() > 1 && user->tutorialStatus[1] == 0;
    if (!firstBattle) {
        if (scene && LocManager::Instance())
            scene->ShowPlayerEmotion(
                0, LocManager::Instance()->Translate(bossNumber <= 0 ? "emotion_talk_followdragon"
                                                                     : "emotion_talk_bossstage"));
    } else {
        if (scene) SetActive(scene->GoalNavigation, true);
        if (startInGameTutorial) startInGameTutorial();
        isGoalNavigationOn = true;
    }
    // Together with the 0.5 s above, this puts the popup sound 10 s after play began. Goal
    // navigation appears then too, unless the first battle has already switched it on.
    co_await WaitSeconds(9.5);

    if (SoundManager* s = soundManager.Get()) s->PlayFX("PopupOpen");
    scene = GameScene::Instance();
    if (scene) SetActive(scene->GoalNavigation, true);
    isGoalNavigationOn = true;
}

void GameManager::PlaceGoal() {
    if (!Goal) return;
    GameObject* g = Instantiate(Goal, TransformOf(MapObject));
    if (!g) return;
    _Goal = g;
    Vec3 d{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
    d = d.Normalized();
    // A draw of exactly (0, 0) has no direction, so straight up is used; otherwise the goal would
    // land on the start.
    if (d.SqrLength() == 0) d = {0, 1, 0};
    // The unit direction puts the goal exactly `goaldistance` from the origin: a draw of (0.3,
    // 0.4) becomes (0.6, 0.8), and a distance of 100 gives (60, 80).
    g->transform().SetPosition(d * StageRow().goaldistance);
}

void GameManager::SpawnBoss() {
    if (!tables) return;
    // Boss numbers count among the boss rows alone, so the table is first split by type, keeping
    // its order. The lists hold pointers into the table, which must not be rebuilt while they are
    // in use.
    for (const MonsterTableData& r : tables->monsterTable.dataArray) {
        if (r.type == "Normal")
            normalMonsterList.push_back(&r);
        else if (r.type == "Boss")
            bossMonsterList.push_back(&r);
    }
    // Boss numbers start at 100: 100 is the first boss row and 102 the third.
    int i = bossNumber - 100;
    if (i < 0 || i >= static_cast<int>(bossMonsterList.size())) {
        Log::Warning("Boss " + std::to_string(bossNumber) + " is not in the monster table");
        return;
    }
    // The template is chosen by the row's own `bossindex`, which need not equal the row's place
    // among the bosses.
    int bossIndex = bossMonsterList[static_cast<size_t>(i)]->bossindex;
    if (bossIndex < 0 || bossIndex >= static_cast<int>(Boss.size()) || !Boss[static_cast<size_t>(bossIndex)])
        return;
    GameObject* b = Instantiate(Boss[static_cast<size_t>(bossIndex)], TransformOf(MapObject));
    if (!b) return;
    _Boss = b;
    // The index handed over is a row of the whole monster table. With 20 normal rows, boss 102
    // gets 102 + 20 - 100 = 22. This holds only while the table lists all normal rows first and
    // the boss rows directly after them; BossInfoUpdate uses the same sum.
    for (auto& c : b->components())
        if (auto* source = dynamic_cast<BossPanelSource*>(c.get()))
            source->SetMonsterIndex(bossNumber + static_cast<int>(normalMonsterList.size()) - 100);
    if (GameObject* g = _Goal.Get()) b->transform().SetPosition(g->transform().position());
}

void GameManager::BuildStageMap() {
    const StageTableData& row = StageRow();
    Vec3 goal = _Goal ? _Goal->transform().position() : Vec3{};
    // The fog is centred on the goal and starts a fifth wider than the way there. At a goal
    // distance of 100 it starts at 120, so the starting point lies 20 inside its edge.
    initialFogRadius = fogRadius = row.goaldistance * 1.2f;
    if (Map) {
        mapInstance = Instantiate(Map, TransformOf(MapObject));
        if (GameObject* m = mapInstance.Get()) {
            mapMaterial = OwnMaterialOf(m);
            if (mapMaterial) {
                mapMaterial->SetFloat("_Step1Distance", row.goaldistance * 0.7f);
                mapMaterial->SetFloat("_Step2Distance", row.goaldistance * 0.3f);
            }
            m->transform().SetPosition(goal);
        }
    }
    // This has to follow the map's creation, since it writes to both the map's material and its
    // collider.
    ApplyFogRadius(initialFogRadius);

    // Obstacles lie within the goal distance of the goal, never within 3 of the goal or of the start.
    obstacles.assign(static_cast<size_t>(std::max(0, row.obstaclecount)), {});
    // An entry whose type has no template is skipped and stays an empty Ref, so readers of the
    // list must expect empty ones.
    for (auto& entry : obstacles) {
        if (row.obstacletype.empty()) break;
        int t = row.obstacletype[static_cast<size_t>(
            Random::Range(0, static_cast<int>(row.obstacletype.size())))];
        if (t < 0 || t >= static_cast<int>(ObstacleObject.size()) || !ObstacleObject[static_cast<size_t>(t)])
            continue;
        GameObject* o = Instantiate(ObstacleObject[static_cast<size_t>(t)], TransformOf(Obstacle));
        if (!o) continue;
        entry = o;
        Vec3 u = Random::InsideUnitSphere();
        // Dropping z flattens a point of the unit ball onto the field, so an obstacle is never
        // farther from the goal than `goaldistance`.
        Vec3 p = goal + Vec3{u.x, u.y, 0} * row.goaldistance;
        o->transform().SetPosition(p);
        // An obstacle that falls too close is removed and not drawn again, so a stage can have
        // fewer than `obstaclecount`.
        if (Vec3::Distance(p, goal) < 3 || Vec3::Distance(p, PlayerPosition()) < 3) Destroy(o);
    }

    UserData* user = userData.Get();
    // A missing user or a record shorter than the stage number counts as taken, so the artifact
    // appears only when the record says it is still open. Stage 3 reads entry 2.
    bool artifactTaken = !user || stage - 1 >= static_cast<int>(user->stageArtifactGet.size()) ||
                         user->stageArtifactGet[static_cast<size_t>(stage - 1)] != 0;
    if (!artifactTaken && Item_Artifact) {
        Vec3 u = Random::InsideUnitSphere();
        // The artifact lies near the goal, at most 15% of the goal distance from it: within 15 for
        // a distance of 100.
        artifactItem = Instantiate(Item_Artifact, TransformOf(MapObject),
                                   goal + Vec3{u.x, u.y, 0} * row.goaldistance * 0.15f);
    }
}

// Ten equal steps, one per physics step, ending exactly at the target.
Routine GameManager::FogRadiusTween(float targetRadius) {
    if (!fogMaterial) co_return;
    float o = fogMaterial->GetFloat(Material::kFogRadius);
    float delta = targetRadius - o;
    // Each value is worked out from the starting radius and not added to the last one, so rounding
    // does not build up. From 0 to 0.3 the steps are 0.03, 0.06 and so on, and the tenth writes
    // the target itself.
    for (int k = 1; k <= 10; ++k) {
        co_await NextFixedStep();
        if (fogMaterial)
            fogMaterial->SetFloat(Material::kFogRadius, k == 10 ? targetRadius : o + delta * k / 10.f);
    }
}

void GameManager::Update() {
    // Compaction comes first and in every state, so the enemy list below holds no dismissed enemy
    // and the notes do not pile up outside Play.
    CompactEnlisted();
    if (curGameState_ == GameState::StageClear) {
        EliminatePlayStatus();
        isStageClear = true;
        StartRoutine(StageClearRoutine());
        // Moving to End in the same Update that starts the end routine keeps that routine, and the
        // clearing before it, from running a second time.
        curGameState_ = GameState::End;
    } else if (curGameState_ == GameState::GameOver) {
        EliminatePlayStatus();
        isStageClear = false;
        StartRoutine(GameOverRoutine());
        curGameState_ = GameState::End;
    } else if (curGameState_ == GameState::Play) {
        playTime += Time::deltaTime();
        // The level rises by one per full interval: starting at 5 with an interval of 30 s, 65 s
        // of play give 5 + 2 = 7. An interval of 0 skips the division and leaves the starting
        // level.
        if (monsterLevelUpTime > 0)
            MonsterLevel(StageRow().initialmonsterlevel + static_cast<int>(playTime / monsterLevelUpTime));
        // The list is rebuilt each frame, because an enlisted object may be switched off, on its
        // way out or no longer tagged "Monster" without having been dismissed.
        RestEnemy.clear();
        for (const Ref<GameObject>& ref : enlisted_)
            if (GameObject* m = ref.Get();
                m && m->activeInHierarchy() && !m->IsDestroying() && m->CompareTag("Monster"))
                RestEnemy.push_back(ref);
        remainMonsterCount = static_cast<int>(RestEnemy.size());
        BossInfoUpdate();
        ShrinkFog();
    }
}

namespace {
// Packs the slot into the upper 32 bits and the generation into the lower, so a new object in a
// reused slot gets a different key and does not inherit the old one's dismissal.
uint64_t IdentityOf(const GameObject* obj) {
    return (static_cast<uint64_t>(obj->Slot()) << 32) | obj->Generation();
}
}  // namespace

// An object switched off and on again before the next compaction keeps its place.
void GameManager::Enlist(GameObject* enemy) {
    if (!enemy) return;
    // A pending note means the enemy is still in `enlisted_`, so taking the note back is enough;
    // adding it again would list it twice.
    if (dismissed_.erase(IdentityOf(enemy)) > 0) return;
    enlisted_.emplace_back(enemy);
}

// Leaving is noted and done at the next compaction, so that a crowd dying at once costs no searches.
void GameManager::Dismiss(GameObject* enemy) {
    if (enemy) dismissed_.insert(IdentityOf(enemy));
}

void GameManager::CompactEnlisted() {
    // Survivors are shifted forward in one pass and keep their order: with B dismissed, A, B, C
    // becomes A, C. Objects already destroyed drop out too, even without a Dismiss.
    size_t w = 0;
    for (size_t r = 0; r < enlisted_.size(); ++r) {
        GameObject* obj = enlisted_[r].Get();
        if (!obj || (!dismissed_.empty() && dismissed_.count(IdentityOf(obj)) > 0)) continue;
        if (w != r) enlisted_[w] = enlisted_[r];
        ++w;
    }
    enlisted_.resize(w);
    dismissed_.clear();
}

void GameManager::BossInfoUpdate() {
    GameScene* scene = GameScene::Instance();
    if (!scene) return;
    BossPanelSource* boss = nullptr;
    if (GameObject* b = _Boss.Get())
        for (auto& c : b->components())
            if ((boss = dynamic_cast<BossPanelSource*>(c.get()))) break;
    // The panel shows only while the boss reports its warning status, and goal navigation gives
    // way to it for that time.
    if (boss && boss->IsWarningStatus()) {
        SetActive(scene->BossWarningSign, true);
        SetActive(scene->BossInfo, true);
        SetActive(scene->GoalNavigation, false);
        int row = bossNumber + static_cast<int>(normalMonsterList.size()) - 100;
        if (Label* l = scene->Label_BossName.Get();
            l && tables && row >= 0 && row < static_cast<int>(tables->monsterTable.dataArray.size()))
            l->SetText(LocManager::Instance()->Translate(
                "Monster/boss_name_" +
                std::to_string(tables->monsterTable.dataArray[static_cast<size_t>(row)].bossindex)));
        // A boss without maximum hit points shows an empty bar instead of dividing by 0.
        if (Slider* s = scene->Slider_BossHp.Get())
            s->SetValue(boss->BossMaxHp() > 0 ? boss->BossHp() / boss->BossMaxHp() : 0);
    } else {
        SetActive(scene->BossInfo, false);
        // The flag keeps this per-frame update from showing goal navigation before the start
        // routine has released it.
        if (isGoalNavigationOn) SetActive(scene->GoalNavigation, true);
    }
}

// The fog closes in the stage's 180 s of play and then stays closed.
void GameManager::ShrinkFog() {
    // The loss per second is a fixed share of the starting radius and not of the current one, so
    // the fog closes evenly: from 120 over 180 s it loses about 0.67 each second.
    ApplyFogRadius(fogRadius - initialFogRadius / DesignData::Limits().stagePlaySeconds * Time::deltaTime());
}

void GameManager::ApplyFogRadius(float radius) {
    // The radius stops at 0 here, so ShrinkFog can go on subtracting. Picture and collider are set
    // from the same value to stay in step.
    fogRadius = std::max(0.f, radius);
    if (mapMaterial) mapMaterial->SetFloat(Material::kFogRadius, fogRadius * 0.00125f);
    if (GameObject* m = mapInstance.Get())
        if (auto* map = m->GetComponent<::Map>()) map->SetColliderScale(fogRadius / 10000.f);
}

void GameManager::EliminatePlayStatus() {
    DestroyChildren(Monster.Get());
    DestroyChildren(Missile.Get());
    DestroyChildren(Item.Get());
    if (GameScene* scene = GameScene::Instance()) SetActive(scene->Controller, false);
    // The body is stopped because the controller is now off and the clear animation moves the
    // player by tween; leftover speed would pull against it.
    if (GameObject* p = Player.Get())
        if (auto* body = p->GetComponent<Rigidbody>()) body->SetVelocity(Vec2{0, 0});
    // The skill manager is found by object name, so that object must keep the name "SkillManager"
    // or its routines run on past the end of play.
    if (GameObject* skills = FindGameObject("SkillManager"))
        for (auto& c : skills->components()) c->StopAllRoutines();
    if (SoundManager* s = soundManager.Get()) s->SetBGMNull();
}

void GameManager::EliminateExistMapObject() {
    DestroyChildren(MapObject.Get());
}

Routine GameManager::GameOverRoutine() {
    if (::Player* pl = player.Get()) pl->SetCharacterAnimation("die");
    co_await WaitSeconds(2);
    if (SoundManager* s = soundManager.Get()) s->PlayFX("GameOver");
    GameScene* scene = GameScene::Instance();
    if (scene) {
        SetActive(scene->PlayInfo, false);
        SetActive(scene->GameOverPopup, true);
    }
    SettleStageResult();
}

Routine GameManager::StageClearRoutine() {
    if (GameObject* p = Player.Get()) {
        // The player glides to a point 0.2 below the goal; without a goal it only sinks by 0.2
        // where it stands.
        Vec3 goal = _Goal ? _Goal->transform().position() : p->transform().position();
        Tweens::Move(p->transform(), goal + Vec3{0, -0.2f, 0}, 0.85f).SetEase(Ease::Linear);
    }
    if (::Player* pl = player.Get()) pl->SetCharacterAnimation("stageclear");
    co_await WaitSeconds(1);
    // The move takes 0.85 s and the wait before this 1 s, so the effect appears where the player
    // has arrived.
    if (EffectManager* fx = EffectManager::Instance(); fx && fx->StageClearEffect)
        Instantiate(fx->StageClearEffect, TransformOf(Effect), PlayerPosition());
    co_await WaitSeconds(2);
    if (SoundManager* s = soundManager.Get()) s->PlayFX("StageClear");
    GameScene* scene = GameScene::Instance();
    if (scene) {
        SetActive(scene->PlayInfo, false);
        SetActive(scene->StageClearPopup, true);
    }
    SettleStageResult();
}

void GameManager::SettleStageResult() {
    UserData* user = userData.Get();
    if (settled_ || !user || !tables) return;
    // The mark is set before the settling starts, so a repeated call cannot pay twice. Without a
    // user or tables the run stays unsettled.
    settled_ = true;

    StageResult::Run run;
    run.stage = stage;
    run.isClear = isStageClear;
    // Without a goal the full distance is reported, as if no ground had been gained.
    run.distanceToGoal =
        _Goal ? Vec3::Distance(PlayerPosition(), _Goal->transform().position()) : StageRow().goaldistance;
    run.playTime = playTime;
    run.monsterKillCount = MonsterKillCount();
    run.isDamagedOnce = isDamagedOnce;
    run.artifactGetCount = artifactGetCount;

    StageResult::Hooks hooks;
    hooks.save = [user](const UserFields& fields) { user->UpdateServerData(fields); };
    hooks.reportGemGet = [](int gems) { AnalyticsManager::ReportGemGet(gems); };
    // A new highest stage goes to the ranking when the player has a nickname; the record line shows the
    // place read before the new score arrives. A failed read leaves the line as it is.
    hooks.onNewMaxStage = [] {
        BackEndManager* backend = BackEndManager::Instance();
        // A nickname equal to the default one means that none was chosen, and such a player is not
        // ranked.
        if (!backend || backend->nickName == backend->defaultNickName) return;
        backend->UpdateRankingData_MaxStage();
        std::optional<float> place = backend->GetMyRankingData_MaxStage();
        GameScene* scene = GameScene::Instance();
        if (!place || !scene) return;
        if (GameObject* popup = scene->StageClearPopup.Get())
            if (auto* clear = popup->GetComponent<::StageClearPopup>())
                if (Label* label = clear->Label_Description.Get())
                    label->SetText(Format(LocManager::Instance()->Translate("scene_game_achievemaxstage"),
                                          FormatNumber(*place, "0.0")));
    };
    // The outcome is copied into the manager's fields as well as shown, because
    // CompensateAdsReward reads the gold and the item from there later.
    hooks.showRewards = [this](const StageResult::Outcome& o) {
        playGoldReward = o.playGoldReward;
        playGemReward = o.playGemReward;
        getItemIndex = o.getItemIndex;
        if (GameScene* scene = GameScene::Instance())
            scene->RewardInfoUpdate(isStageClear, playGoldReward, playGemReward, getItemIndex);
    };
    int maxUserLevel = DesignData::Limits().maxUserLevel;
    StageResult::Outcome out =
        StageResult::Settle(run, *user, *tables, maxUserLevel, Random::Global(), hooks);

    if (out.levelUp)
        if (GameScene* scene = GameScene::Instance(); scene && scene->UserLevelUpPopup)
            Instantiate(scene->UserLevelUpPopup, TransformOf(scene->Canvas));
}

// Pays the shown rewards of a lost run once; a clear or a run not yet settled pays nothing here.
void GameManager::CompensateAdsReward() {
    UserData* user = userData.Get();
    if (!user || !settled_ || isStageClear || adsCompensated_) return;
    // As with settling, the mark goes up before the payment, so a second call ends at the check
    // above.
    adsCompensated_ = true;
    StageResult::CompensateAdsReward(*user, playGoldReward, getItemIndex, artifactGetCount, stage,
                                     [user](const UserFields& f) { user->UpdateServerData(f); });
}
