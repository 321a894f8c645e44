// The hub character's idle actions: the names the user level allows ("Monster", "Shelter", "Achievement",
// "Invest", "Rest"; others play nothing), the talk lines of the level, and the pick of the next action. A
// pick draws uniformly from the list and draws again while it equals the action just played, so the same
// action never runs twice in a row; a list with fewer than two different names cannot do that and keeps
// its first draw. Plain rules over the design tables and a random generator.
#pragma once

#include <string>
#include <vector>

#include "core/UserDataFwd.h"

namespace engine {
class Rng;
}

class IdleActionRule {
public:
    static bool IsKnown(const std::string& action);
    // The actions of the user level (row `userLevel` - 1), empty outside the table.
    static std::vector<std::string> ActionsAt(const DesignTables& tables, int userLevel);
    // The talk keys whose level range holds the user level, in table order.
    static std::vector<std::string> TalksAt(const DesignTables& tables, int userLevel);
    // The index of the next action, or -1 for an empty list.
    static int PickNext(const std::vector<std::string>& actions, const std::string& current,
                        engine::Rng& rng);
};
