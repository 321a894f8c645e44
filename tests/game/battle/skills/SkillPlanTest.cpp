// What each skill row does at a level: its kind, the slot's two figures and the routine's values.
#include <gtest/gtest.h>

#include "battle/skills/SkillPlan.h"

namespace {

SkillTableData Row(const char* type, float cooltime, float effecttime, std::vector<float> v0,
                   std::vector<float> v1) {
    SkillTableData r;
    r.type = type;
    r.cooltime = cooltime;
    r.effecttime = effecttime;
    r.value0 = std::move(v0);
    r.value1 = std::move(v1);
    return r;
}

struct PlanCase {
    const char* name;
    SkillTableData row;
    int level;
    SkillKind kind;
    float displayCool, displayEffect, cool, effect, amount, factor;
};

TEST(SkillPlan, EachActingKindTakesItsCooldownAndValuesFromItsColumns) {
    const PlanCase cases[] = {
        // The thorn ring and the shield count down value0; the rest count down the row's cooltime.
        {"thorn", Row("ElectricThorn", 99, 5, {12, 11}, {0, 0}), 2, SkillKind::ElectricThorn, 11, 5, 11, 5, 0,
         0},
        {"shield", Row("Shield", 99, 1, {20, 18, 16}, {1, 1, 2}), 3, SkillKind::Shield, 16, 1, 16, 1, 2, 0},
        {"bomb", Row("ElectricBomb", 8, 0.5f, {2, 2.5f}, {3, 3.2f}), 2, SkillKind::ElectricBomb, 8, 0.5f, 8,
         0.5f, 3.2f, 2.5f},
        {"poison", Row("PoisonFart", 10, 5, {0.3f, 0.4f}, {}), 1, SkillKind::PoisonFart, 10, 5, 10, 5, 0,
         0.3f},
        // Thunder's slot stays active for every strike and one more effect time.
        {"thunder", Row("Thunder", 9, 1, {3, 4}, {1.5f, 1.75f}), 1, SkillKind::Thunder, 9, 4, 9, 1, 3, 1.5f},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        SkillPlan plan = SkillPlan::Of(c.row, c.level);
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_TRUE(plan.error.empty());
        EXPECT_FLOAT_EQ(plan.displayCoolTime, c.displayCool);
        EXPECT_FLOAT_EQ(plan.displayEffectTime, c.displayEffect);
        EXPECT_FLOAT_EQ(plan.coolTime, c.cool);
        EXPECT_FLOAT_EQ(plan.effectTime, c.effect);
        EXPECT_FLOAT_EQ(plan.amount, c.amount);
        EXPECT_FLOAT_EQ(plan.damageFactor, c.factor);
    }
}

TEST(SkillPlan, InertUnknownAndEmptyKindsDoNothing) {
    for (const char* type : {"ShockWave", "ElectricArea", "Blackhole", "Flame", "Meteor", "DrainItem",
                             "HpRestore", "SpiderWeb", "Lasers", ""}) {
        SCOPED_TRACE(type);
        SkillPlan plan = SkillPlan::Of(Row(type, 5, 1, {1}, {1}), 1);
        EXPECT_FALSE(plan.Acts());
        EXPECT_TRUE(plan.error.empty());
    }
}

TEST(SkillPlan, ALevelWithoutValuesLeavesTheSkillIdleWithAReason) {
    // Level 0 (not bought), a level past the value lists, and a bomb without its range column.
    EXPECT_FALSE(SkillPlan::Of(Row("Shield", 0, 1, {20}, {1}), 0).Acts());
    EXPECT_FALSE(SkillPlan::Of(Row("Shield", 0, 1, {20}, {1}), 2).Acts());
    SkillPlan noRange = SkillPlan::Of(Row("ElectricBomb", 8, 0.5f, {2, 3}, {3}), 2);
    EXPECT_FALSE(noRange.Acts());
    EXPECT_NE(noRange.error.find("level 2"), std::string::npos);
    // The poison cloud needs no value1.
    EXPECT_TRUE(SkillPlan::Of(Row("PoisonFart", 10, 5, {0.3f}, {}), 1).Acts());
}

}  // namespace
