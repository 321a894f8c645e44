/*
 * Turns the equipped artifact rows into changes of the battle player's stats. InitializeFor sets
 * the player and runs ArtifactInitialize, which applies the main and then the second effect of
 * each row. StatEffects decides which stat a row touches and by how much; MainEffect and SubEffect
 * only carry that out and return the text for the status panel. Effects are added onto current
 * values, so a second run would add them again.
 */
#include "battle/player/ArtifactManager.h"

#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/UserData.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "rules/StatEffects.h"

using namespace engine;

void ArtifactManager::Awake() {
    userData = UserData::Instance();
    if (DesignData* data = DesignData::Instance()) artifactTable = data->artifactTable;
    // Found, never created: these managers may wake in the hub, which has no battle objects.
    gameScene = ::Player::BattleScreen();
    player = ::Player::Current();
}

void ArtifactManager::InitializeFor(::Player& target) {
    ArtifactManager* manager = Instance();
    if (!manager) return;
    // Awake may have run before a battle player existed, so the target is set here before the
    // effects are applied.
    manager->player = &target;
    manager->ArtifactInitialize();
}

const ArtifactTableData* ArtifactManager::Row(int row) const {
    // The sign is tested before the cast to size_t, which would turn a negative row into a huge
    // index.
    if (!artifactTable || row < 0 || static_cast<size_t>(row) >= artifactTable->dataArray.size()) {
        Log::Error("equipped artifact " + std::to_string(row) + " is not in the artifact table");
        return nullptr;
    }
    return &artifactTable->dataArray[static_cast<size_t>(row)];
}

void ArtifactManager::ArtifactInitialize() {
    // Works on a copy of the equipped list; without user data the list is empty and nothing is
    // applied.
    std::vector<int> equipped = userData ? userData->artifact_Use : std::vector<int>{};
    for (int row : equipped) {
        // A negative row marks an empty part and is skipped here, before Row would log it as an
        // error.
        if (row < 0) continue;
        ApplyArtifactMainEffect(row);
        ApplyArtifactSubEffect(row);
    }
}

void ArtifactManager::ApplyArtifactMainEffect(int row) {
    ::Player* target = player.Get();
    const ArtifactTableData* data = Row(row);
    if (!target || !data) return;
    // MainEffect runs while the arguments are evaluated, so the stat changes even when there is no
    // screen to write on.
    WriteStatusLine(gameScene.Get(), MainEffect(*target, *data));
}

void ArtifactManager::ApplyArtifactSubEffect(int row) {
    ::Player* target = player.Get();
    // Each effect looks its row up by itself, so a row outside the table is logged once for the
    // main and once for the second effect.
    const ArtifactTableData* data = Row(row);
    if (!target || !data) return;
    WriteStatusLine(gameScene.Get(), SubEffect(*target, *data));
}

std::string ArtifactManager::MainEffect(::Player& target, const ArtifactTableData& row) {
    StatEffect effect = StatEffects::ArtifactMain(row);
    float v = effect.amount;
    switch (effect.target) {
        case StatTarget::DamageMultiplier:
            target.DamageMultiplier(target.DamageMultiplier() + v);
            break;
        case StatTarget::MaxHp:
            // Only the maximum is raised here; current hit points are not touched.
            target.maxHp += v;
            break;
        case StatTarget::MaxStamina:
            target.maxStamina += v;
            break;
        case StatTarget::GetMoreItem:
            target.add_GetMoreItem += v;
            break;
        // A target not listed above changes no stat, yet the status line is still returned.
        default:
            break;
    }
    return Format("{0} {1}", row.type, v);
}

// The counters go through their setters with the full new value: a counter at 2 and an amount of 1
// hand the setter 3, and the setter applies the cap.
std::string ArtifactManager::SubEffect(::Player& target, const ArtifactTableData& row) {
    StatEffect effect = StatEffects::ArtifactSub(row);
    float s = effect.amount;
    switch (effect.target) {
        case StatTarget::NormalMissileCount:
            target.NormalMissileCount(target.NormalMissileCount() + s);
            break;
        case StatTarget::RotationMissileCount:
            target.RotationMissileCount(target.RotationMissileCount() + s);
            break;
        case StatTarget::AttackSpeedCount:
            target.AttackSpeedCount(target.AttackSpeedCount() + s);
            break;
        case StatTarget::RotationSpeedCount:
            target.RotationSpeedCount(target.RotationSpeedCount() + s);
            break;
        default:
            break;
    }
    return Format("[SUB] {0} {1}", row.subtype, s);
}

void ArtifactManager::WriteStatusLine(GameScene* scene, const std::string& text) {
    // The template and the panel are both optional; without either the text is dropped.
    if (!scene || !scene->Label_ArtifactEffect || !scene->DEV_PlayerStatus) return;
    GameObject* line = Instantiate(scene->Label_ArtifactEffect, &scene->DEV_PlayerStatus->transform());
    if (!line) return;
    if (Label* label = line->GetComponentInChildren<Label>(true)) label->SetText(text);
}
