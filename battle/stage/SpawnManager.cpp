/*
 * Feeds the battle with monsters and pick-ups from two separate timed loops, which Start launches
 * with the intervals of the stage's row. Each Play frame Update turns the player's distance to the
 * goal into a step; when it changes, ChangeSpawnStep swaps the running monster loop for one with a
 * new interval and leaves the pick-up loop alone. Both loops poll the battle state instead of
 * being told of it, and monsterLoop_ is the handle by which the swap finds the loop to stop. Awake
 * has to fetch the stage table before Start reads it.
 */
#include "battle/stage/SpawnManager.h"

#include <cmath>

#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

// A pick-up bonus of 1 or more would drop one pick-up every frame; the interval keeps a tenth of itself.
constexpr float kMinItemIntervalFactor = 0.1f;

// A missing game manager reads as End, so both loops finish instead of polling on without a
// battle.
GameState CurrentState() {
    GameManager* gm = Player::BattleManager();
    return gm ? gm->curGameState() : GameState::End;
}

}  // namespace

void SpawnManager::Awake() {
    player = Player::Current();
    if (DesignData* data = DesignData::Instance()) stageTable = data->stageTable;
}

const StageTableData* SpawnManager::StageRow() const {
    if (!stageTable || stageTable->dataArray.empty()) return nullptr;
    int last = static_cast<int>(stageTable->dataArray.size()) - 1;
    // Stage is 1-based and rows are 0-based; with 30 rows, stage 0 gives row 0 and stage 99 gives
    // row 29.
    return &stageTable->dataArray[static_cast<size_t>(std::clamp(GameManager::stage - 1, 0, last))];
}

// Reads the row rather than the current interval, so the step factor does not compound: a row
// value of 2 s gives 1.6 s in step 1 and 2 s again in step 0.
float SpawnManager::StageMonsterInterval() const {
    const StageTableData* row = StageRow();
    return row ? row->monsterrespawntime : monsterRespawnTime;
}

void SpawnManager::Start() {
    if (const StageTableData* row = StageRow()) {
        monsterRespawnTime = row->monsterrespawntime;
        itemRespawnTime = row->itemrespawntime;
        goalDistance = row->goaldistance;
    }
    SpawnStep(0);
    monsterLoop_ = StartRoutine(MonsterSpawnLoop(monsterRespawnTime));
    StartRoutine(ItemSpawnLoop(itemRespawnTime));
}

// The step is 1 strictly inside half the goal distance, 0 elsewhere (exactly at half it is 0).
void SpawnManager::Update() {
    GameManager* gm = Player::BattleManager();
    if (!gm || gm->curGameState() != GameState::Play) return;
    if (!player) player = Player::Current();
    Player* p = player.Get();
    GameObject* goal = gm->_Goal.Get();
    // Without a player or a goal the last step stays in force.
    if (!p || !goal) return;
    float d = Vec3::Distance(p->transform().position(), goal->transform().position());
    SpawnStep(d >= goalDistance * 0.5f ? 0 : 1);
}

void SpawnManager::SpawnStep(int v) {
    if (v == spawnStep) return;
    int old = spawnStep;
    // Stored before the routine starts, so the same step passed again next frame returns above and
    // one crossing causes one swap.
    spawnStep = v;
    StartRoutine(ChangeSpawnStep(old, v));
}

Routine SpawnManager::ChangeSpawnStep(int oriStep, int targetStep) {
    Log::Info("SpawnStep Changed! " + std::to_string(oriStep) + " -> " + std::to_string(targetStep));
    // The old loop must stop before its handle is overwritten below, or it would go on spawning
    // beside the new one.
    StopRoutine(monsterLoop_);
    if (GameScene* scene = Player::BattleScreen()) {
        if (oriStep < targetStep) {
            std::string line = LocManager::Instance()
                                   ? LocManager::Instance()->Translate("emotion_talk_dangerzone")
                                   : std::string("emotion_talk_dangerzone");
            scene->ShowPlayerEmotion(0, line, "");
        } else if (targetStep < oriStep) {
            scene->ShowPlayerEmotion(1, "", "game_release");
        }
    }
    if (targetStep == 0)
        monsterRespawnTime = StageMonsterInterval();
    else if (targetStep == 1)
        monsterRespawnTime = StageMonsterInterval() * 0.8f;
    monsterLoop_ = StartRoutine(MonsterSpawnLoop(monsterRespawnTime));
    // This await is what makes the function a coroutine; the work above needs no waiting.
    co_await NextFrame();
}

// Draws until a direction lies in the cone facing the goal; a direction further from it is taken only
// when its flattened point is short. The search is bounded: after kMaxDirectionDraws draws (a cone too
// narrow to be hit) the goal's own direction is taken.
Vec3 SpawnManager::DrawSpawnDirection(Vec3 toGoal, Rng& rng) const {
    // The default angle of 240 gives cos(120°) = -0.5. The test uses the flattened point before it
    // is normalized, so straight away from the goal a point of length 0.4 passes (-0.4) and one of
    // 0.8 fails. A zero toGoal gives 0 and passes too, so without a goal every direction is open.
    float threshold = std::cos(spawnAngle / 2 * kDeg2Rad);
    for (int i = 0; i < kMaxDirectionDraws; ++i) {
        Vec3 u = rng.InsideUnitSphere();
        Vec3 r(u.x, u.y, 0);
        // A point almost on the z axis has no usable direction once flattened.
        if (r.SqrLength() < 1e-10f) continue;
        if (Vec3::Dot(toGoal, r) > threshold) return r.Normalized();
    }
    Vec3 fallback(toGoal.x, toGoal.y, 0);
    return fallback.SqrLength() > 1e-10f ? fallback.Normalized() : Vec3(1, 0, 0);
}

GameObject* SpawnManager::SpawnMonster() {
    const StageTableData* row = StageRow();
    GameManager* gm = Player::BattleManager();
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!row || row->respawnmonster.empty() || !p) return nullptr;
    Rng& rng = Random::Global();
    // The drawn entry is both the index of the template and the monsterIndex written below; an
    // index listed twice has two chances.
    int k =
        row->respawnmonster[static_cast<size_t>(rng.Range(0, static_cast<int>(row->respawnmonster.size())))];
    if (k < 0 || static_cast<size_t>(k) >= MonsterObjects.size() || !MonsterObjects[static_cast<size_t>(k)])
        return nullptr;
    Vec3 here = p->transform().position();
    Vec3 toGoal{};
    if (GameObject* goal = gm ? gm->_Goal.Get() : nullptr) {
        toGoal = goal->transform().position() - here;
        // Dropped before normalizing, so that the unit length lies wholly in the x-y plane.
        toGoal.z = 0;
        toGoal = toGoal.Normalized();
    }
    Vec3 dir = DrawSpawnDirection(toGoal, rng);
    Transform* parent = Monster ? &Monster->transform() : nullptr;
    GameObject* obj = Instantiate(MonsterObjects[static_cast<size_t>(k)], parent, here + dir * kSpawnRadius);
    if (!obj) return nullptr;
    // The global qualifier is needed because Monster alone names this class's parent object field.
    if (::Monster* m = obj->GetComponent<::Monster>()) m->monsterIndex = k;
    return obj;
}

GameObject* SpawnManager::SpawnItem() {
    const StageTableData* row = StageRow();
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!row || row->itemdrop.empty() || !p) return nullptr;
    Rng& rng = Random::Global();
    int k = row->itemdrop[static_cast<size_t>(rng.Range(0, static_cast<int>(row->itemdrop.size())))];
    // Pick-ups ignore the goal: the first usable draw wins, and this direction stands only if
    // every draw fails.
    Vec3 dir(1, 0, 0);
    for (int i = 0; i < kMaxDirectionDraws; ++i) {
        Vec3 u = rng.InsideUnitSphere();
        Vec3 r(u.x, u.y, 0);
        if (r.SqrLength() < 1e-10f) continue;
        dir = r.Normalized();
        break;
    }
    if (k < 0 || static_cast<size_t>(k) >= ItemObjects.size() || !ItemObjects[static_cast<size_t>(k)])
        return nullptr;
    Transform* parent = Item ? &Item->transform() : nullptr;
    return Instantiate(ItemObjects[static_cast<size_t>(k)], parent,
                       p->transform().position() + dir * kSpawnRadius);
}

// The first cycle runs at once; no spawn before Play nor at the cap; the loop ends after End.
Routine SpawnManager::MonsterSpawnLoop(float monsterSpawnTime) {
    while (true) {
        GameState state = CurrentState();
        if (state == GameState::End) co_return;
        GameManager* gm = Player::BattleManager();
        // States other than Play and End only skip the spawn, so the loop outlives a pause.
        if (state == GameState::Play && gm && gm->remainMonsterCount < monsterCap) SpawnMonster();
        co_await WaitSeconds(monsterSpawnTime);
    }
}

Routine SpawnManager::ItemSpawnLoop(float itemSpawnTime) {
    while (true) {
        GameState state = CurrentState();
        if (state == GameState::End) co_return;
        if (state == GameState::Play) SpawnItem();
        if (!player) player = Player::Current();
        // Read anew each cycle, so a changed bonus counts from the next wait: at 10 s, a bonus of
        // 0.25 waits 7.5 s and one of 0.95 is held at 1 s.
        float bonus = player ? player->add_GetMoreItem : 0.f;
        co_await WaitSeconds(itemSpawnTime * std::max(1 - bonus, kMinItemIntervalFactor));
    }
}
