/*
 * Takes a skill from unlocked to owned to equipped by editing lists in the record. Purchase raises
 * the level entry from 0 to 1, Equip needs a level of at least 1 and a free place, and Unequip
 * takes the skill out again. Each operation finishes its tests before the first write, which is
 * what keeps a refusal free of side effects.
 */
#include "rules/SkillRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"

namespace {
SkillRule::Result Refuse(SkillRule::Refusal why) {
    SkillRule::Result r;
    r.refusal = why;
    return r;
}
bool InTable(const DesignTables& tables, int skill) {
    return skill >= 0 && static_cast<size_t>(skill) < tables.skillTable.dataArray.size();
}
}  // namespace

// One limit serves every skill, because only row 0 is consulted.
int SkillRule::MaxLevel(const DesignTables& tables) {
    const auto& rows = tables.skillTable.dataArray;
    return rows.empty() ? 0 : static_cast<int>(rows[0].value0.size());
}

// The -1 for a skill outside the record equals the locked value, so callers treat both alike.
int SkillRule::Level(const UserRecord& record, int skill) {
    if (skill < 0 || static_cast<size_t>(skill) >= record.skill_Level.size()) return -1;
    return record.skill_Level[static_cast<size_t>(skill)];
}

bool SkillRule::IsEquipped(const UserRecord& record, int skill) {
    return std::find(record.skill_Use.begin(), record.skill_Use.end(), skill) != record.skill_Use.end();
}

SkillRule::Result SkillRule::Purchase(UserRecord& record, const DesignTables& tables, int skill) {
    // Both bounds matter: the price is read from the table and the level is written to the record.
    if (!InTable(tables, skill) || static_cast<size_t>(skill) >= record.skill_Level.size())
        return Refuse(Refusal::UnknownSkill);
    // Only a skill the user level has unlocked and that is not owned yet is for sale.
    if (Level(record, skill) != 0) return Refuse(Refusal::NotForSale);
    int price = tables.skillTable.dataArray[static_cast<size_t>(skill)].gemprice;
    if (record.gem < price) return Refuse(Refusal::NotEnoughGem);
    // A book list shorter than the level list would put the write below past its end. New entries
    // get -1, and only the bought skill's becomes 0.
    if (record.skill_BookList.size() < record.skill_Level.size())
        record.skill_BookList.resize(record.skill_Level.size(), -1);
    record.gem -= price;
    record.skill_Level[static_cast<size_t>(skill)] = 1;
    record.skill_BookList[static_cast<size_t>(skill)] = 0;
    Result r;
    r.changed = {"gem", "skill_Level", "skill_BookList"};
    r.gemSpent = price;
    return r;
}

SkillRule::Result SkillRule::Equip(UserRecord& record, const DesignTables& tables, int skill) {
    if (!InTable(tables, skill)) return Refuse(Refusal::UnknownSkill);
    if (Level(record, skill) < 1) return Refuse(Refusal::NotOwned);
    // Tested before the free place, so equipping a skill again with both places taken reports
    // AlreadyEquipped, not FullSlots.
    if (IsEquipped(record, skill)) return Refuse(Refusal::AlreadyEquipped);
    if (record.skill_Use.size() >= kUseSlots) return Refuse(Refusal::FullSlots);
    record.skill_Use.push_back(skill);
    Result r;
    r.changed = {"skill_Use"};
    return r;
}

SkillRule::Result SkillRule::Unequip(UserRecord& record, int skill) {
    auto it = std::find(record.skill_Use.begin(), record.skill_Use.end(), skill);
    if (it == record.skill_Use.end()) return Refuse(Refusal::NotEquipped);
    // Later entries move up: removing 3 from {3, 7} leaves 7 in the first place.
    record.skill_Use.erase(it);
    Result r;
    r.changed = {"skill_Use"};
    return r;
}

std::string SkillRule::RefusalTerm(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotEnoughGem:
            return "warning_notenoughgem";
        case Refusal::FullSlots:
            return "warning_fullskillslot";
        case Refusal::NotForSale:
            return "warning_skillnotforsale";
        case Refusal::AlreadyEquipped:
            return "warning_skillalreadyequipped";
        default:
            return "";
    }
}
