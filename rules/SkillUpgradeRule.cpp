/*
 * Raises a skill one level by consuming one artifact of each part, all of the grade the present
 * level calls for. A caller can take that grade from RequiredGrade, list the fitting copies with
 * Candidates and let AutoMaterials fill the places for Upgrade. Upgrade checks every material
 * again against the current inventory, so a selection that has gone stale is refused.
 */
#include "rules/SkillUpgradeRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "rules/SkillRule.h"

// The grade is one above the level until `kTopGrade` caps it, after which further levels ask for
// the same grade.
int SkillUpgradeRule::RequiredGrade(int level) {
    return std::min(level + 1, kTopGrade);
}

// The -1 for an artifact outside the table matches no part place, as those start at 0.
int SkillUpgradeRule::PartOf(const DesignTables& tables, int artifact) {
    const auto& rows = tables.artifactTable.dataArray;
    if (artifact < 0 || static_cast<size_t>(artifact) >= rows.size()) return -1;
    return rows[static_cast<size_t>(artifact)].part;
}

int SkillUpgradeRule::GradeOf(const DesignTables& tables, int artifact) {
    const auto& rows = tables.artifactTable.dataArray;
    if (artifact < 0 || static_cast<size_t>(artifact) >= rows.size()) return -1;
    return rows[static_cast<size_t>(artifact)].grade;
}

bool SkillUpgradeRule::CanUpgrade(const UserRecord& record, const DesignTables& tables, int skill) {
    int level = SkillRule::Level(record, skill);
    return level >= 1 && level < SkillRule::MaxLevel(tables);
}

std::vector<int> SkillUpgradeRule::Candidates(const UserRecord& record, const DesignTables& tables,
                                              int grade) {
    std::vector<int> out;
    for (int a : record.artifact_Inventory)
        if (GradeOf(tables, a) == grade) out.push_back(a);
    // Copies end up in ascending part order, and the stable sort keeps inventory order among
    // copies of the same part.
    std::stable_sort(out.begin(), out.end(), [&](int x, int y) {
        if (GradeOf(tables, x) != GradeOf(tables, y)) return GradeOf(tables, x) > GradeOf(tables, y);
        return PartOf(tables, x) < PartOf(tables, y);
    });
    return out;
}

bool SkillUpgradeRule::AutoMaterials(const std::vector<int>& candidates, const DesignTables& tables,
                                     Materials& out) {
    // Filled apart from `out`, so the caller's selection stays as it was when a part is missing.
    Materials picked;
    picked.fill(-1);
    for (int a : candidates) {
        int part = PartOf(tables, a);
        // The first candidate of each part wins, so the order of the list decides which artifact
        // is used. The range test keeps the index inside the array.
        if (part >= 0 && part < kParts && picked[static_cast<size_t>(part)] < 0)
            picked[static_cast<size_t>(part)] = a;
    }
    if (std::any_of(picked.begin(), picked.end(), [](int a) { return a < 0; })) return false;
    out = picked;
    return true;
}

SkillUpgradeRule::Result SkillUpgradeRule::Upgrade(UserRecord& record, const DesignTables& tables, int skill,
                                                   const Materials& materials) {
    Result r;
    int level = SkillRule::Level(record, skill);
    if (level < 1) {
        r.refusal = Refusal::NotOwned;
        return r;
    }
    if (level >= SkillRule::MaxLevel(tables)) {
        r.refusal = Refusal::MaxLevel;
        return r;
    }
    // Every place holds a copy of its own part and the required grade, still in the inventory.
    int grade = RequiredGrade(level);
    // Materials are taken from a copy, so a refusal at the last place still leaves the record's
    // inventory whole.
    std::vector<int> rest = record.artifact_Inventory;
    for (int part = 0; part < kParts; ++part) {
        int a = materials[static_cast<size_t>(part)];
        auto it = std::find(rest.begin(), rest.end(), a);
        if (a < 0 || PartOf(tables, a) != part || GradeOf(tables, a) != grade || it == rest.end()) {
            r.refusal = Refusal::NotEnoughMaterials;
            return r;
        }
        // Removes a single copy: using 5 from {5, 5, 8} leaves {5, 8}.
        rest.erase(it);
    }
    record.artifact_Inventory = std::move(rest);
    // The index is in range, since Level gives -1 for a skill outside the list and that was
    // refused above.
    record.skill_Level[static_cast<size_t>(skill)] = level + 1;
    r.newLevel = level + 1;
    r.changed = {"artifact_Inventory", "skill_Level"};
    return r;
}

std::string SkillUpgradeRule::RefusalTerm(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotEnoughMaterials:
            return "warning_notenoughmaterials";
        case Refusal::MaxLevel:
            return "warning_skillmaxlevel";
        default:
            return "";
    }
}
