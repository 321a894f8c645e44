// The tutorials' progress in the player record: `tutorialStatus` holds ten slots, each -1 (locked: its
// moment has not come), 0 (pending: shown at the next chance) or 1 (done). Slot 0 is the first hub visit,
// 1 the first battle, 2 the quests, 3 the character level-up, 4 to 9 the feature tutorials of the menus
// (artifacts, investments, achievements, skills, awakening, shelter) that user levels 2, 3, 4, 5, 6 and 8
// make pending. A tutorial is marked done when it begins, before its first talk, so one that is cut short
// is never shown again; beginning one of the chained tutorials makes the next one pending. A record whose
// list is short (an old or damaged row) reads the missing slots as locked. Plain rules over the record.
#pragma once

#include "rules/RuleResult.h"

struct UserRecord;

class TutorialRule {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kFirstVisit = 0, kFirstBattle = 1, kQuest = 2, kLevelUp = 3;
    static constexpr int kFirstFeature = 4, kLastFeature = 9;
    // The gold the level-up tutorial hands over just before it points at the level-up button.
    static constexpr int kLevelUpTutorialGold = 10;

    // What the hub runs when it opens.
    enum class HubChoice { FirstVisit, Quest, LevelUp, Features };

    // The slot's mark, -1 for a slot the record lacks.
    static int Status(const UserRecord& record, int slot);
    // The first visit while slot 0 is pending; else the quests while slot 2 is; else the level-up while
    // slot 3 is; else the feature tutorials (a locked slot 2 or 3 is not pending).
    static HubChoice ChooseAtHubOpen(const UserRecord& record);
    // The first of slots 4 to 9, in that order, that is pending, or -1.
    static int FirstPendingFeature(const UserRecord& record);
    // Marks the tutorial of `slot` done and makes the next tutorial of the chain pending (the first visit
    // opens the first battle, the first battle the quests, the quests the level-up): "tutorialStatus". A
    // slot outside 0 ... 9 is refused and changes nothing.
    static RuleResult<> Begin(UserRecord& record, int slot);
    // The level-up tutorial's gold: "gold".
    static RuleResult<> GrantLevelUpGold(UserRecord& record);
};
