#include "battle/skills/SkillPlan.h"

#include <vector>

namespace {

bool HasEntry(const std::vector<float>& values, int i) {
    return i >= 0 && static_cast<size_t>(i) < values.size();
}

}  // namespace

SkillKind SkillPlan::KindOf(const std::string& type) {
    if (type == "ElectricThorn") return SkillKind::ElectricThorn;
    if (type == "Shield") return SkillKind::Shield;
    if (type == "ElectricBomb") return SkillKind::ElectricBomb;
    if (type == "PoisonFart") return SkillKind::PoisonFart;
    if (type == "Thunder") return SkillKind::Thunder;
    // "ShockWave", "ElectricArea", "Blackhole", "Flame", "Meteor", "DrainItem", "HpRestore", "SpiderWeb"
    // and anything else do nothing in the battle.
    return SkillKind::None;
}

// The thorn area and the shield count their cooldown from value0; the other three from the row's own
// cooltime. Thunder's slot stays active for every strike plus one more effect time.
SkillPlan SkillPlan::Of(const SkillTableData& row, int level) {
    SkillPlan plan;
    SkillKind kind = KindOf(row.type);
    if (kind == SkillKind::None) return plan;
    int i = level - 1;
    bool needsValue1 =
        kind == SkillKind::Shield || kind == SkillKind::ElectricBomb || kind == SkillKind::Thunder;
    if (!HasEntry(row.value0, i) || (needsValue1 && !HasEntry(row.value1, i))) {
        plan.error = "skill " + std::to_string(row.index) + " (" + row.type + ") has no values for level " +
                     std::to_string(level);
        return plan;
    }
    float v0 = row.value0[static_cast<size_t>(i)];
    float v1 = needsValue1 ? row.value1[static_cast<size_t>(i)] : 0.f;
    plan.kind = kind;
    plan.effectTime = row.effecttime;
    plan.displayEffectTime = row.effecttime;
    switch (kind) {
        case SkillKind::ElectricThorn:
            plan.coolTime = v0;
            break;
        case SkillKind::Shield:
            plan.coolTime = v0;
            plan.amount = v1;
            break;
        case SkillKind::ElectricBomb:
            plan.coolTime = row.cooltime;
            plan.amount = v1;
            plan.damageFactor = v0;
            break;
        case SkillKind::PoisonFart:
            plan.coolTime = row.cooltime;
            plan.damageFactor = v0;
            break;
        case SkillKind::Thunder:
            plan.coolTime = row.cooltime;
            plan.amount = v0;
            plan.damageFactor = v1;
            plan.displayEffectTime = row.effecttime * (v0 + 1);
            break;
        case SkillKind::None:
            break;
    }
    plan.displayCoolTime = plan.coolTime;
    return plan;
}
