// The per-stage mission marks: `missionClear`[stage - 1] holds one decimal digit per position of the
// stage's `missionindex` list (digit 0 = units), 1 once that mission was cleared, else 0. The stage
// settlement sets them; the hub's stage list and the battle's popups read them.
#pragma once

#include "core/UserDataFwd.h"
#include "rules/RuleResult.h"

class MissionMarks {
public:
    // Decimal digit i (0 ... 9) of a mark; 0 for any other position or a negative mark.
    static int Digit(int marks, int i);
    // Digit i is 1.
    static bool IsCleared(int marks, int i);
    // Cleared missions of the stage row `stageIndex` (0-based), counted over its mission list; 0 past the
    // stage table or the record's list.
    static int CountCleared(const UserRecord& record, const DesignTables& tables, int stageIndex);
    // Marks mission position `i` of `stage` (1-based): "missionClear". Refused, changing nothing, when it
    // was marked already or the stage lies outside the record's list. The test adds 10^i and looks whether
    // the digit went past 1, in single precision as the marks have always been tested.
    static RuleResult<> Mark(UserRecord& record, int stage, int i);
};
