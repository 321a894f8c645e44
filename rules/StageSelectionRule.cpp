/*
 * Answers questions about stages from the record and applies the quick clear. StageBound sets the
 * range that IsSelectable tests, while ReadStoredStage returns the stored choice unbounded, so its
 * result must pass IsSelectable before use. QuickClear is the one method here that changes the
 * record.
 */
#include "rules/StageSelectionRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "rules/ActionPointRule.h"
#include "rules/StageChoice.h"

int StageSelectionRule::StageBound(const UserRecord& record, int designMaxStage) {
    // Clearing the last stage, say 50, can raise maxStage to 51; the smaller value keeps the
    // choice at 50.
    return std::max(1, std::min(record.maxStage, designMaxStage));
}

bool StageSelectionRule::IsSelectable(int stage, const UserRecord& record, int designMaxStage) {
    return stage >= 1 && stage <= StageBound(record, designMaxStage);
}

int StageSelectionRule::ReadStoredStage(const UserRecord& record) {
    return StageChoice::Stored(record.maxStage);
}

float StageSelectionRule::ScrollPosition(int enterStage, int stageCount, int recordMaxStage) {
    // With 10 stages and a record of 5 the divisor is 9, so stage 3 gives 0.33 and stages 9 and 10
    // both give 1.
    int denominator = stageCount - (recordMaxStage > 1 ? 1 : 0);
    if (denominator <= 0) return 1.0f;
    return std::clamp(static_cast<float>(enterStage) / static_cast<float>(denominator), 0.0f, 1.0f);
}

float StageSelectionRule::ScrollPositionShowing(float position, float itemLeft, float itemRight,
                                                float contentWidth, float viewWidth) {
    float extra = contentWidth - viewWidth;
    if (!(extra > 0)) return position;
    float x = std::clamp(position, 0.0f, 1.0f) * extra;
    // With content 1000, view 400 and position 0.5, x is 300 and shows 300 to 700; an item at 750
    // to 850 moves x to 450, position 0.75. The left edge is tested last, so it wins for an item
    // wider than the view.
    if (itemRight > x + viewWidth) x = itemRight - viewWidth;
    if (itemLeft < x) x = itemLeft;
    return std::clamp(x / extra, 0.0f, 1.0f);
}

std::string StageSelectionRule::StartRefusal(const UserRecord& record, int inventorySize) {
    if (static_cast<int>(record.artifact_Inventory.size()) >= inventorySize)
        return "warning_notenoughinventory";
    if (record.actionPoint <= 0) return "popup_stagedetail_notenoughstamina";
    return "";
}

StageSelectionRule::QuickCleared StageSelectionRule::QuickClear(UserRecord& record,
                                                                const DesignTables& tables, int stage) {
    QuickCleared out;
    const auto& stages = tables.stageTable.dataArray;
    int gold = 0;
    if (stage >= 1 && static_cast<size_t>(stage) <= stages.size())
        gold = stages[static_cast<size_t>(stage - 1)].cleargoldreward;
    RuleResult<> spent = ActionPointRule::Spend(record);
    if (!spent) {
        out.refusal = spent.refusal;
        return out;
    }
    record.gold += gold;
    record.totalPlayCount += 1;
    record.userExp += 1;
    out.gold = gold;
    // Must come before the append, as the assignment replaces the whole list.
    out.changed = spent.changed;
    out.changed.Append({"gold", "totalPlayCount", "userExp"});
    return out;
}
