// The battle's spawner, a scene singleton. While the stage is in Play it drops monsters and pick-ups on
// a circle of radius 7 around the player: monsters every `monsterRespawnTime` seconds, only while fewer
// than the cap (50) are alive and only in the cone of directions facing the goal; pick-ups at an interval
// that the player's item bonus shortens. Within half the goal distance the spawn step is 1: monsters
// come 25 % more often and the character warns of the danger; moving back out returns to step 0 with a
// relief emotion. Exactly one monster loop runs at any time.
#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "core/tables/StageTableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/util/Random.h"

class Player;

class SpawnManager : public MonoSingleton<SpawnManager> {
public:
    static constexpr float kSpawnRadius = 7;
    static constexpr int kMonsterCap = 50;
    // The direction search gives up after this many draws and takes the goal's own direction.
    static constexpr int kMaxDirectionDraws = 256;

    engine::Ref<engine::GameObject> Monster;
    engine::Ref<engine::GameObject> Item;
    std::vector<engine::Template> MonsterObjects;
    std::vector<engine::Template> ItemObjects;
    float monsterRespawnTime = 0;
    float itemRespawnTime = 0;
    float goalDistance = 0;
    int spawnStep = 0;
    float spawnAngle = 240;
    engine::Ref<Player> player;
    const StageTable* stageTable = nullptr;
    // Living monsters above which no monster is spawned; only benchmarks change it.
    int monsterCap = kMonsterCap;

    int SpawnStep() const { return spawnStep; }
    void SpawnStep(int v);

    void Awake() override;
    void Start() override;
    void Update() override;

    // One spawn direction (unit, in the x-y plane) for a player-to-goal unit vector `toGoal`: a point of
    // the unit ball, flattened, accepted when its dot product with `toGoal` exceeds cos(spawnAngle / 2).
    engine::Vec3 DrawSpawnDirection(engine::Vec3 toGoal, engine::Rng& rng) const;
    // One monster of the stage's list, 7 units from the player (nullptr when none can be made).
    engine::GameObject* SpawnMonster();
    engine::GameObject* SpawnItem();

private:
    engine::Routine ChangeSpawnStep(int oriStep, int targetStep);
    engine::Routine MonsterSpawnLoop(float monsterSpawnTime);
    engine::Routine ItemSpawnLoop(float itemSpawnTime);
    const StageTableData* StageRow() const;
    float StageMonsterInterval() const;

    engine::RoutineHandle monsterLoop_;
};
