// The small tables and the record that the tests of the progression screens' rules (skills, skill
// upgrades, awakening) start from.
#pragma once

#include "core/DesignTables.h"
#include "core/UserRecord.h"

namespace progressionrules {

// Three skills of three levels; artifacts of every part in grades 2 and 3 (rows 0-3 grade 2, parts 0-3;
// rows 4-7 grade 3, parts 0-3; row 8 a second grade-2 weapon); three abilities and five price rows.
inline DesignTables Fixture() {
    DesignTables t;
    for (int price : {100, 150, 200}) {
        SkillTableData s;
        s.value0 = {12, 11, 10};
        s.value1 = {1, 2, 3};
        s.gemprice = price;
        t.skillTable.dataArray.push_back(s);
    }
    auto artifact = [](int part, int grade) {
        ArtifactTableData a;
        a.part = part;
        a.grade = grade;
        return a;
    };
    for (int grade : {2, 3})
        for (int part = 0; part < 4; ++part) t.artifactTable.dataArray.push_back(artifact(part, grade));
    t.artifactTable.dataArray.push_back(artifact(0, 2));
    auto ability = [](int maxcount, float bonus) {
        AwakeningTableData a;
        a.type = "Stats_Dodge";
        for (int i = 0; i < maxcount; ++i) a.value.push_back(0.01f * (i + 1));
        a.maxcount = maxcount;
        a.maxcountbonus = bonus;
        return a;
    };
    t.awakeningTable.dataArray = {ability(2, 1.05f), ability(1, 1.1f), ability(3, 1.2f)};
    for (int gold : {300, 520, 780, 1080, 1420}) {
        AwakeningPriceTableData p;
        p.goldpriceamount = gold;
        t.awakeningPriceTable.dataArray.push_back(p);
    }
    return t;
}

inline UserRecord Record() {
    UserRecord r;
    r.userLevel = 5;
    r.gem = 1000;
    r.gold = 10000;
    r.skill_Level = {-1, -1, -1};
    r.skill_BookList = {-1, -1, -1};
    r.awakening_Level = {0, 0, 0};
    return r;
}

}  // namespace progressionrules
