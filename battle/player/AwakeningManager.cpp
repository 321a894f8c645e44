#include "battle/player/AwakeningManager.h"

#include "battle/stage/GameManager.h"
#include "battle/screen/GameScene.h"
#include "battle/player/Player.h"
#include "core/DesignData.h"
#include "core/UserData.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "battle/player/ArtifactManager.h"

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
    manager->player = &target;
    manager->AwakeningInitialize();
}

void AwakeningManager::AwakeningInitialize() {
    ::Player* target = player.Get();
    if (!target || !userData || !awakeningTable) return;
    std::vector<int> levels = userData->awakening_Level;
    for (size_t i = 0; i < levels.size(); ++i) {
        int level = levels[i];
        if (level < 1) continue;
        if (i >= awakeningTable->dataArray.size() ||
            static_cast<size_t>(level) > awakeningTable->dataArray[i].value.size()) {
            Log::Error("awakening ability " + std::to_string(i) + " has no value for level " +
                       std::to_string(level));
            continue;
        }
        const AwakeningTableData& row = awakeningTable->dataArray[i];
        ApplyAwakeningEffect(static_cast<int>(i), level);
        if (level >= row.maxcount) target->AttackDamage(target->AttackDamage() * row.maxcountbonus);
    }
}

void AwakeningManager::ApplyAwakeningEffect(int row, int level) {
    ::Player* target = player.Get();
    if (!target || !awakeningTable || row < 0 || static_cast<size_t>(row) >= awakeningTable->dataArray.size())
        return;
    const AwakeningTableData& data = awakeningTable->dataArray[static_cast<size_t>(row)];
    if (level < 1 || static_cast<size_t>(level) > data.value.size()) return;
    ArtifactManager::WriteStatusLine(gameScene.Get(), Effect(*target, data, level));
}

std::string AwakeningManager::Effect(::Player& target, const AwakeningTableData& row, int level) {
    if (level < 1 || static_cast<size_t>(level) > row.value.size()) return {};
    float v = row.value[static_cast<size_t>(level - 1)];
    const std::string& type = row.type;
    if (type == "Stats_CriticalChance")
        target.criticalChance += v;
    else if (type == "ItemBuff_Hp")
        target.add_ItemBuff_Hp += v;
    else if (type == "Stats_Dodge")
        target.add_Stats_Dodge += v;
    else if (type == "ItemBuff_Stamina")
        target.multiplier_ItemBuff_Stamina += v;
    else if (type == "Stats_CriticalDamage")
        target.criticalDamage += v;
    else if (type == "Stats_MovementSpeed")
        target.MovementSpeedMultiplier(target.MovementSpeedMultiplier() + v);
    else if (type == "InstantDeath")
        target.add_InstantDeath += v;
    else if (type == "ItemGetRange")
        target.multiplier_ItemGetRange += v;
    else if (type == "BossMoreDamage")
        target.multiplier_BossMoreDamage += v;
    return Format("{0} {1}", type, v);
}
