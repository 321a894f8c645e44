/*
 * Reads and sets single decimal digits inside one integer per stage. CountCleared reads them
 * through IsCleared and Digit, while Mark does its own test and addition.
 */
#include "rules/MissionMarks.h"

#include <cmath>
#include <cstdint>

#include "core/DesignTables.h"
#include "core/UserRecord.h"

int MissionMarks::Digit(int marks, int i) {
    if (i < 0 || i > 9 || marks < 0) return 0;
    // The modulus for digit 9 is 10^10, beyond 32 bits, hence the 64-bit power. For marks 110 and
    // i = 1, 110 % 100 is 10, and 10 / 10 gives 1.
    int64_t power = 1;
    for (int k = 0; k < i; ++k) power *= 10;
    return static_cast<int>((static_cast<int64_t>(marks) % (power * 10)) / power);
}

bool MissionMarks::IsCleared(int marks, int i) {
    return Digit(marks, i) == 1;
}

int MissionMarks::CountCleared(const UserRecord& record, const DesignTables& tables, int stageIndex) {
    const auto& stages = tables.stageTable.dataArray;
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) >= stages.size()) return 0;
    if (static_cast<size_t>(stageIndex) >= record.missionClear.size()) return 0;
    int marks = record.missionClear[static_cast<size_t>(stageIndex)];
    int n = static_cast<int>(stages[static_cast<size_t>(stageIndex)].missionindex.size());
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (IsCleared(marks, i)) ++count;
    return count;
}

RuleResult<> MissionMarks::Mark(UserRecord& record, int stage, int i) {
    RuleResult<> out;
    out.refusal = Refused::Yes;
    if (stage < 1 || static_cast<size_t>(stage) > record.missionClear.size()) return out;
    int& e = record.missionClear[static_cast<size_t>(stage - 1)];
    float p = std::pow(10.f, static_cast<float>(i));
    // Marks 1 with i = 1 give (1 + 10) % 100 / 10 = 1.1, so the mission is marked and the value
    // becomes 11. Marking it again gives 21 / 10 = 2.1, which is refused.
    float digit = std::fmod(static_cast<float>(e) + p, p * 10.f) / p;
    if (!(digit < 2.f)) return out;
    e += static_cast<int>(p);
    out.refusal = Refused::None;
    out.changed = {"missionClear"};
    return out;
}
