#include "rules/StageSelectionRule.h"

#include <algorithm>
#include <cstdint>

#include "core/DesignTables.h"
#include "core/UserData.h"

int StageSelectionRule::StageBound(const UserData& record, int designMaxStage) {
    return std::max(1, std::min(record.maxStage, designMaxStage));
}

bool StageSelectionRule::IsSelectable(int stage, const UserData& record, int designMaxStage) {
    return stage >= 1 && stage <= StageBound(record, designMaxStage);
}

int StageSelectionRule::ResolveStage(int stored, const UserData& record, int designMaxStage) {
    return std::clamp(stored, 1, StageBound(record, designMaxStage));
}

bool StageSelectionRule::IsMissionCleared(int marks, int i) {
    if (i < 0 || i > 9 || marks < 0) return false;
    int64_t power = 1;
    for (int k = 0; k < i; ++k) power *= 10;
    return (static_cast<int64_t>(marks) % (power * 10)) / power == 1;
}

int StageSelectionRule::CountStageMissionClear(const UserData& record, const DesignTables& tables,
                                               int stageIndex) {
    const auto& stages = tables.stageTable.dataArray;
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= stages.size()) return 0;
    if (static_cast<size_t>(stageIndex) >= record.missionClear.size()) return 0;
    int marks = record.missionClear[static_cast<size_t>(stageIndex)];
    int n = static_cast<int>(stages[static_cast<size_t>(stageIndex)].missionindex.size());
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (IsMissionCleared(marks, i)) ++count;
    return count;
}

float StageSelectionRule::ScrollPosition(int enterStage, int stageCount, int recordMaxStage) {
    int denominator = stageCount - (recordMaxStage > 1 ? 1 : 0);
    if (denominator <= 0) return 1.0f;
    return std::clamp(static_cast<float>(enterStage) / static_cast<float>(denominator), 0.0f, 1.0f);
}

std::string StageSelectionRule::StartRefusal(const UserData& record, int inventorySize) {
    if (static_cast<int>(record.artifact_Inventory.size()) >= inventorySize)
        return "warning_notenoughinventory";
    if (record.actionPoint <= 0) return "popup_stagedetail_notenoughstamina";
    return "";
}

int StageSelectionRule::QuickClear(UserData& record, const DesignTables& tables, int stage) {
    const auto& stages = tables.stageTable.dataArray;
    int gold = 0;
    if (stage >= 1 && static_cast<size_t>(stage) <= stages.size())
        gold = stages[static_cast<size_t>(stage - 1)].cleargoldreward;
    record.actionPoint -= 1;
    record.gold += gold;
    record.totalPlayCount += 1;
    record.userExp += 1;
    return gold;
}

const std::vector<std::string>& StageSelectionRule::QuickClearFields() {
    static const std::vector<std::string> fields = {"actionPoint", "gold", "totalPlayCount", "userExp"};
    return fields;
}
