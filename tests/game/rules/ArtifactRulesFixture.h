// The small tables and the record that the tests of the artifacts' rules (ownership, merge) start from.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/DesignTables.h"
#include "core/UserRecord.h"

namespace artifactrules {

using Fields = std::vector<std::string>;

// Two kinds per grade and part would be 48 rows; these tests need fewer: per grade 1 ... 6 one weapon
// (part 0) and one armor (part 1), row 2(g-1) the weapon and 2(g-1)+1 the armor, each weapon adding 0.1 g
// to the damage multiplier. One character and level, one row per book level.
inline DesignTables Fixture() {
    DesignTables t;
    for (int g = 1; g <= 6; ++g)
        for (int part = 0; part < 2; ++part) {
            ArtifactTableData a;
            a.index = int(t.artifactTable.dataArray.size());
            a.grade = g;
            a.part = part;
            a.type = part == 0 ? "Stats_DamageMultiplier" : "Stats_MapHp";
            a.value = {part == 0 ? 0.1f * g : 10.f * g};
            a.subtype = "none";
            a.subvalue = {0};
            t.artifactTable.dataArray.push_back(a);
        }
    CharacterTableData c;
    c.attackdamage = 100;
    c.hp = 50;
    t.characterTable.dataArray = {c};
    CharacterLevelTableData l;
    l.attackdamagegrowthvalue = 1;
    t.characterLevelTable.dataArray = {l};
    t.artifactBookLevelTable.dataArray = {ArtifactBookLevelTableData{}};
    t.artifactBookLevelTable.dataArray[0].buffamount = 1;
    t.skillBookLevelTable.dataArray = {SkillBookLevelTableData{}};
    t.skillBookLevelTable.dataArray[0].buffamount = 1;
    t.tipBookLevelTable.dataArray = {TipBookLevelTableData{}};
    t.tipBookLevelTable.dataArray[0].buffamount = 1;
    return t;
}
inline int Weapon(int grade) {
    return 2 * (grade - 1);
}
inline int Armor(int grade) {
    return 2 * (grade - 1) + 1;
}

inline UserRecord Record(std::vector<int> inventory, std::vector<int> use = {-1, -1, -1, -1}) {
    UserRecord r;
    r.artifact_Inventory = std::move(inventory);
    r.artifact_Use = std::move(use);
    r.artifact_BookList.assign(12, -1);
    r.characterLevel = r.artifactBookLevel = r.skillBookLevel = r.tipBookLevel = 1;
    return r;
}
// The rows the cases name most.
inline const int W1 = Weapon(1), W2 = Weapon(2), W3 = Weapon(3), A1 = Armor(1), A4 = Armor(4);

}  // namespace artifactrules
