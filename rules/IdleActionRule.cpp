/*
 * Looks up the actions and talk lines of a user level in the design tables and picks an index into
 * an action list. Nothing is remembered between calls, so the caller passes in the action just
 * played.
 */
#include "rules/IdleActionRule.h"

#include <set>

#include "core/DesignTables.h"
#include "engine/util/Random.h"

bool IdleActionRule::IsKnown(const std::string& action) {
    return action == "Monster" || action == "Shelter" || action == "Achievement" || action == "Invest" ||
           action == "Rest";
}

std::vector<std::string> IdleActionRule::ActionsAt(const DesignTables& tables, int userLevel) {
    const auto& rows = tables.userLevelTable.dataArray;
    if (userLevel < 1 || static_cast<size_t>(userLevel) > rows.size()) return {};
    return rows[static_cast<size_t>(userLevel - 1)].autoaction;
}

std::vector<std::string> IdleActionRule::TalksAt(const DesignTables& tables, int userLevel) {
    std::vector<std::string> talks;
    for (const TalkTableData& row : tables.talkTable.dataArray)
        if (row.minuserlevel <= userLevel && userLevel <= row.maxuserlevel) talks.push_back(row.talk);
    return talks;
}

// A name listed twice is twice as likely to be drawn. With the list Rest, Rest, Invest and
// `current` equal to Rest, indices 0 and 1 are drawn again and 2 ends the loop; the check for two
// distinct names is what guarantees that such an exit exists.
int IdleActionRule::PickNext(const std::vector<std::string>& actions, const std::string& current,
                             engine::Rng& rng) {
    if (actions.empty()) return -1;
    const int n = static_cast<int>(actions.size());
    int pick = rng.Range(0, n);
    // Only a list with another name to go to may draw again; otherwise the first draw stands.
    if (std::set<std::string>(actions.begin(), actions.end()).size() < 2) return pick;
    while (actions[static_cast<size_t>(pick)] == current) pick = rng.Range(0, n);
    return pick;
}
