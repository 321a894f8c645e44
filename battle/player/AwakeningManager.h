// The battle side of the awakening levels: when a stage starts, each raised awakening ability adds its
// level's value to one of the battle player's stats and writes a line on the battle screen's developer
// status panel; an ability at its maximum level also multiplies attack damage by its bonus (each maxed
// ability once, so two maxed abilities multiply by both). The player calls it once, right after the
// artifact effects.
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "core/tables/AwakeningTableData.h"
#include "engine/core/Object.h"

class Player;
class UserData;
class GameScene;

class AwakeningManager : public MonoSingleton<AwakeningManager> {
public:
    engine::Ref<::Player> player;
    engine::Ref<UserData> userData;
    const AwakeningTable* awakeningTable = nullptr;
    engine::Ref<GameScene> gameScene;

    void Awake() override;

    // Applies every raised ability, in table order, to `player`. A level the row has no value for is
    // skipped and logged.
    void AwakeningInitialize();
    void ApplyAwakeningEffect(int row, int level);

    // The battle player's start: applies the awakening levels to `target` through this scene's manager.
    static void InitializeFor(::Player& target);

    // The rule itself: adds the value of `level` (1 or more, within the row's values) to the stat the
    // row names and returns the status line;
    // any other level changes nothing and gives an empty line.
    static std::string Effect(::Player& target, const AwakeningTableData& row, int level);
};
