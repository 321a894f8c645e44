// What one equipped skill does in the battle, decided from its skill table row and its level: which of
// the five acting kinds it is (or none, for the inert and unknown kinds), the two figures its cooldown
// slot shows, and the cooldown, effect time and level values its routine uses. The table's `type` text
// names the kind; the level L picks entry L - 1 of `value0` and `value1`.
//
// A plan never reads past the table: a level below 1 or beyond the value lists gives no plan, with the
// reason in `error`, so a bad record or table leaves the skill idle instead of acting on garbage.
#pragma once

#include <string>

#include "core/tables/SkillTableData.h"

enum class SkillKind { None, ElectricThorn, Shield, ElectricBomb, PoisonFart, Thunder };

class SkillPlan {
public:
    SkillKind kind = SkillKind::None;
    // What the cooldown slot counts down and how long it then shows the active colour.
    float displayCoolTime = 0;
    float displayEffectTime = 0;
    // The skill routine's own cycle: wait the cooldown, act, wait the effect time, undo.
    float coolTime = 0;
    float effectTime = 0;
    // Shield: charges; electric bomb: range; thunder: strikes.
    float amount = 0;
    // Electric bomb, poison cloud, thunder: the factor on the player's damage per hit.
    float damageFactor = 0;
    // Set when the row or level cannot be used (kind stays None).
    std::string error;

    bool Acts() const { return kind != SkillKind::None; }

    // The plan of `row` at skill level `level`.
    static SkillPlan Of(const SkillTableData& row, int level);
    // The kind named by a row's `type` text (None for empty, inert and unknown kinds).
    static SkillKind KindOf(const std::string& type);
};
