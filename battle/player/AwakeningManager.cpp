/*
 * Turns the saved awakening levels into changes of the battle player's stats. InitializeFor sets
 * the player and runs AwakeningInitialize, which checks each level against its table row, applies
 * the effect and then any maximum-level bonus. StatEffects picks the stat, the amount and the
 * bonus, while Effect writes the amount to the player. Amounts add up and bonuses multiply, so the
 * pass must run once per battle player.
 */
#include "battle/player/AwakeningManager.h"

#include "battle/player/ArtifactManager.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/UserData.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "rules/StatEffects.h"

using namespace engine;

void AwakeningManager::Awake() {
    userData = UserData::Instance();
    if (DesignData* data = DesignData::Instance()) awakeningTable = data->awakeningTable;
    // Found, never created: these managers may wake in the hub, which has no battle objects.
    gameScene = ::Player::BattleScreen();
    player = ::Player::Current();
}

void AwakeningManager::InitializeFor(::Player& target) {
    AwakeningManager* manager = Instance();
    if (!manager) return;
    // Replaces whatever player Awake found, so the effects land on the player that is starting.
    manager->player = &target;
    manager->AwakeningInitialize();
}

void AwakeningManager::AwakeningInitialize() {
    ::Player* target = player.Get();
    if (!target || !userData || !awakeningTable) return;
    std::vector<int> levels = userData->awakening_Level;
    // The position in the saved list is also the table row, so the two must keep the same order.
    for (size_t i = 0; i < levels.size(); ++i) {
        int level = levels[i];
        // A level below 1 means the ability was never raised; it is skipped without a log entry.
        if (level < 1) continue;
        // Levels count from 1, so a level equal to the number of values is still valid: with 5
        // values, level 5 passes and level 6 is logged and skipped.
        if (i >= awakeningTable->dataArray.size() ||
            static_cast<size_t>(level) > awakeningTable->dataArray[i].value.size()) {
            Log::Error("awakening ability " + std::to_string(i) + " has no value for level " +
                       std::to_string(level));
            continue;
        }
        const AwakeningTableData& row = awakeningTable->dataArray[i];
        ApplyAwakeningEffect(static_cast<int>(i), level);
        // The bonus is empty unless the ability earns one. It scales the attack damage reached so
        // far: 10 with bonuses of 1.2 and 1.5 becomes 12, then 18.
        if (std::optional<float> bonus = StatEffects::AwakeningMaxBonus(row, level))
            target->AttackDamage(target->AttackDamage() * *bonus);
    }
}

void AwakeningManager::ApplyAwakeningEffect(int row, int level) {
    ::Player* target = player.Get();
    // The checks of AwakeningInitialize are repeated because this method is public and can be
    // called with any row; here a bad row or level is ignored silently.
    if (!target || !awakeningTable || row < 0 || static_cast<size_t>(row) >= awakeningTable->dataArray.size())
        return;
    const AwakeningTableData& data = awakeningTable->dataArray[static_cast<size_t>(row)];
    if (level < 1 || static_cast<size_t>(level) > data.value.size()) return;
    // Effect runs as an argument, so the stat changes even when there is no panel for the line.
    ArtifactManager::WriteStatusLine(gameScene.Get(), Effect(*target, data, level));
}

std::string AwakeningManager::Effect(::Player& target, const AwakeningTableData& row, int level) {
    std::optional<StatEffect> effect = StatEffects::Awakening(row, level);
    // No effect for this level means no stat is touched and the line is empty.
    if (!effect) return {};
    float v = effect->amount;
    switch (effect->target) {
        case StatTarget::CriticalChance:
            target.criticalChance += v;
            break;
        case StatTarget::ItemBuffHp:
            target.add_ItemBuff_Hp += v;
            break;
        case StatTarget::Dodge:
            target.add_Stats_Dodge += v;
            break;
        case StatTarget::ItemBuffStamina:
            target.multiplier_ItemBuff_Stamina += v;
            break;
        case StatTarget::CriticalDamage:
            target.criticalDamage += v;
            break;
        case StatTarget::MovementSpeedMultiplier:
            // Movement speed goes through its setter, unlike the plain fields around it, so the
            // setter sees the new total.
            target.MovementSpeedMultiplier(target.MovementSpeedMultiplier() + v);
            break;
        case StatTarget::InstantDeath:
            target.add_InstantDeath += v;
            break;
        case StatTarget::ItemGetRange:
            target.multiplier_ItemGetRange += v;
            break;
        case StatTarget::BossMoreDamage:
            target.multiplier_BossMoreDamage += v;
            break;
        // Other targets change nothing here but still yield a status line.
        default:
            break;
    }
    return Format("{0} {1}", row.type, v);
}
