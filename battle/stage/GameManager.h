// The battle scene's game manager: it runs one stage from the moment the scene opens until the result is
// settled. It reads the stage row, places the goal, the boss, the fog map, the obstacles and the stage's
// artifact pick-up, plays the character's landing, holds the battle state that every other battle
// component polls, advances play time and monster level, shrinks the fog (it closes in 180 s of play),
// keeps the boss panel and the goal arrow up to date, and runs the two endings, cleared and failed, which
// end in the settlement (StageResult).
//
// An ending starts only from Play: once the state has left Play, touching the goal, a boss's death or a
// loop still running cannot start a second ending, and the stage settles exactly once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class Player;
class UserData;
class SoundManager;
class StageTableData;
class MonsterTableData;
class DesignTables;

// The battle state (32-bit values, as stored and compared).
enum class GameState : int32_t { Start = 0, Play = 1, Pause = 2, End = 3, GameOver = 4, StageClear = 5 };

class GameManager : public MonoSingleton<GameManager> {
public:
    // Parents of the battle's objects (their transforms hold the objects). The monster, pick-up and
    // missile parents are cleared at the end of a stage; everything under MapObject when the scene is left.
    engine::Ref<engine::GameObject> MapObject;
    engine::Ref<engine::GameObject> Monster;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<engine::GameObject> Missile;
    engine::Ref<engine::GameObject> Obstacle;
    engine::Ref<engine::GameObject> Effect;

    // True once an ending has started: the cleared ending sets it, the failed one clears it.
    bool isStageClear = false;

    // The player character object (carries the Player component).
    engine::Ref<engine::GameObject> Player;

    // Templates of what a stage places: the goal, the bosses (indexed by the monster table's bossindex),
    // the fog map (with its child collider), the obstacles (by obstacle type) and the artifact pick-up.
    engine::Template Goal;
    std::vector<engine::Template> Boss;
    engine::Template Map;
    std::vector<engine::Template> ObstacleObject;
    engine::Template Item_Artifact;

    // What this stage placed (obstacle entries may refer to objects already removed).
    engine::Ref<engine::GameObject> _Goal;
    engine::Ref<engine::GameObject> _Boss;
    engine::Ref<engine::GameObject> mapInstance;
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    engine::Ref<engine::GameObject> artifactItem;

    // The stage being played, 1-based; read from the stage choice (StageChoice) and held within the stage
    // table.
    static inline int stage = 1;

    float monsterLevelUpTime = 0;
    int bossNumber = 0;
    float initialFogRadius = 0;
    float fogRadius = 0;
    // The stage map's material (draws the fog circle from "_FogRadius") and the screen fog that reveals
    // the scene at the landing.
    engine::MaterialPtr mapMaterial;
    engine::Ref<engine::GameObject> Fog;
    engine::MaterialPtr fogMaterial;

    // Every active object tagged "Monster", refreshed each Play frame, and their number. The list is taken
    // from the enlisted monsters and bosses (below) rather than by searching the whole scene.
    std::vector<engine::Ref<engine::GameObject>> RestEnemy;
    float playTime = 0;
    // The player lost hit points at least once (written by the player's damage gate).
    bool isDamagedOnce = false;
    int playGoldReward = 0;
    int playGemReward = 0;
    int getItemIndex = -1;
    // Artifact pick-ups collected this run (written by the pick-up).
    int artifactGetCount = 0;
    bool isGoalNavigationOn = false;
    int remainMonsterCount = 0;
    int monsterLevel = 0;
    int monsterKillCount = 0;

    std::vector<const MonsterTableData*> bossMonsterList;
    std::vector<const MonsterTableData*> normalMonsterList;

    engine::Ref<::Player> player;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<SoundManager> soundManager;
    // Starts the battle tutorial of a player's first battle (set by the tutorial when the scene has one).
    std::function<void()> startInGameTutorial;

    // The battle state. Setting StageClear or GameOver is accepted only during Play (the ending starts
    // the next frame); End is always accepted; Start and Play are the stage start's own.
    GameState curGameState() const { return curGameState_; }
    void SetGameState(GameState next);

    int MonsterLevel() const { return monsterLevel; }
    void MonsterLevel(int value) {
        if (monsterLevel != value) monsterLevel = value;
    }
    int MonsterKillCount() const { return monsterKillCount; }
    void MonsterKillCount(int value) { monsterKillCount = value; }

    // The row of the stage being played (row stage - 1).
    const StageTableData& StageRow() const;
    // The position of the player object (the origin before it exists).
    engine::Vec3 PlayerPosition() const;

    // Clears the play field: everything under Monster, Missile and Item, the stick, the player's
    // velocity, the skill routines and the music.
    void EliminatePlayStatus();
    // Destroys everything under MapObject.
    void EliminateExistMapObject();
    // Turns the run into rewards and progress (once per stage).
    void SettleStageResult();
    // After a rewarded ad on the defeat popup: grants the gold and the artifact that were shown.
    void CompensateAdsReward();

    bool settled() const { return settled_; }
    bool adsCompensated() const { return adsCompensated_; }

    // The stage choice as the battle reads it: stage 1 when none is stored, held within the stage table.
    static int ReadEnterStage(int stageCount);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Sets the fog radius and the map collider's scale from `radius` (held at 0 and above).
    void ApplyFogRadius(float radius);

    // Monsters and bosses enlist while they are switched on, in the order they come; RestEnemy is the
    // enlisted objects that are active, not being destroyed and tagged "Monster".
    void Enlist(engine::GameObject* enemy);
    void Dismiss(engine::GameObject* enemy);

private:
    engine::Routine StageStartRoutine();
    engine::Routine FogRadiusTween(float targetRadius);
    engine::Routine GameOverRoutine();
    engine::Routine StageClearRoutine();
    void PlaceGoal();
    void SpawnBoss();
    void BuildStageMap();
    void BossInfoUpdate();
    void ShrinkFog();

    GameState curGameState_ = GameState::Start;
    void CompactEnlisted();
    std::vector<engine::Ref<engine::GameObject>> enlisted_;
    std::unordered_set<uint64_t> dismissed_;  // enlisted objects switched off since the last compaction
    bool settled_ = false;
    bool adsCompensated_ = false;
};
