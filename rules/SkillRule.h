// Buying, equipping and unequipping skills. A skill's `skill_Level` entry is -1 while it is locked, 0 once
// the user level has unlocked it and 1 up to the highest level once bought; `skill_Use` holds at most two
// equipped skills in the order they were equipped. The highest level is the number of values in the first
// skill row's `value0`. Each operation succeeds whole or refuses and changes nothing; a success names the
// fields it changed, in the order they are saved.
#pragma once

#include <string>
#include <vector>

#include "core/UserDataFwd.h"
#include "rules/RuleResult.h"

class SkillRule {
public:
    static constexpr size_t kUseSlots = 2;

    enum class Refusal {
        None,
        UnknownSkill,
        NotForSale,
        NotEnoughGem,
        NotOwned,
        AlreadyEquipped,
        FullSlots,
        NotEquipped
    };

    struct Result : RuleResult<Refusal> {
        int gemSpent = 0;  // what a purchase paid (for the gem-spent report)
    };

    // The highest skill level: the length of the first row's `value0` (0 without skills).
    static int MaxLevel(const DesignTables& tables);
    // The skill's level entry, or -1 for a skill outside the record.
    static int Level(const UserRecord& record, int skill);
    static bool IsEquipped(const UserRecord& record, int skill);

    // Pays the skill's gem price for a skill unlocked and not yet bought: level 1, book count 0.
    // Changes "gem", "skill_Level", "skill_BookList"; the lifetime gems spent are left alone.
    static Result Purchase(UserRecord& record, const DesignTables& tables, int skill);
    // Appends an owned skill that is not equipped yet to a free use slot. Changes "skill_Use".
    static Result Equip(UserRecord& record, const DesignTables& tables, int skill);
    // Removes an equipped skill from the use slots; the others keep their order. Changes "skill_Use".
    static Result Unequip(UserRecord& record, int skill);

    // The splash term a refusal shows ("" for refusals the screens never offer).
    static std::string RefusalTerm(Refusal refusal);
};
