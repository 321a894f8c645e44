// The battle side of the equipped artifacts: when a stage starts, each equipped artifact adds its main
// effect to one of the battle player's stats and its second effect to one of the player's upgrade
// counters, and writes a line on the battle screen's developer status panel. The player calls it once,
// right after its base stats are set and before the awakening levels are added.
//
// The main effect goes through the stat's own field or setter: the damage multiplier through its setter,
// which rescales attack damage by the whole new multiplier each time. The second effect goes through the
// counter's setter, which caps the counter by the missile table and turns a value past the cap into one
// attack-damage upgrade.
#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/tables/ArtifactTableData.h"
#include "engine/core/Object.h"

class Player;
class UserData;
class GameScene;

class ArtifactManager : public MonoSingleton<ArtifactManager> {
public:
    engine::Ref<::Player> player;
    engine::Ref<UserData> userData;
    const ArtifactTable* artifactTable = nullptr;
    engine::Ref<GameScene> gameScene;

    void Awake() override;

    // Applies every equipped artifact (parts 0 to 3, empty parts skipped) to `player`; an artifact that
    // is not in the table is skipped and logged.
    void ArtifactInitialize();
    void ApplyArtifactMainEffect(int row);
    void ApplyArtifactSubEffect(int row);

    // The battle player's start: applies the equipped artifacts to `target` through this scene's manager.
    static void InitializeFor(::Player& target);

    // The rules themselves, over a player and a table row; each returns its status line.
    static std::string MainEffect(::Player& target, const ArtifactTableData& row);
    static std::string SubEffect(::Player& target, const ArtifactTableData& row);

    // A line on the battle screen's developer status panel (nothing when the screen has none).
    static void WriteStatusLine(GameScene* scene, const std::string& text);

private:
    const ArtifactTableData* Row(int row) const;
};
