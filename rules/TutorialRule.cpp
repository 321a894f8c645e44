/*
 * Moves tutorial slots from pending to done and picks what the hub shows next. The choosing
 * methods read through Status, so a short list never leads to a read past its end, while Begin
 * pads the list and then writes to it directly.
 */
#include "rules/TutorialRule.h"

#include "core/UserRecord.h"

int TutorialRule::Status(const UserRecord& record, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= record.tutorialStatus.size()) return -1;
    return record.tutorialStatus[static_cast<size_t>(slot)];
}

TutorialRule::HubChoice TutorialRule::ChooseAtHubOpen(const UserRecord& record) {
    // Slot 1 is not asked here: with slots 1, 0, -1, -1 the answer is Features.
    if (Status(record, kFirstVisit) == 0) return HubChoice::FirstVisit;
    if (Status(record, kQuest) == 0) return HubChoice::Quest;
    if (Status(record, kLevelUp) == 0) return HubChoice::LevelUp;
    return HubChoice::Features;
}

int TutorialRule::FirstPendingFeature(const UserRecord& record) {
    for (int slot = kFirstFeature; slot <= kLastFeature; ++slot)
        if (Status(record, slot) == 0) return slot;
    return -1;
}

RuleResult<> TutorialRule::Begin(UserRecord& record, int slot) {
    RuleResult<> out;
    if (slot < 0 || slot >= kSlotCount) {
        out.refusal = Refused::Yes;
        return out;
    }
    // Padding with -1 leaves the added slots locked; a longer list is not cut.
    if (record.tutorialStatus.size() < static_cast<size_t>(kSlotCount))
        record.tutorialStatus.resize(static_cast<size_t>(kSlotCount), -1);
    record.tutorialStatus[static_cast<size_t>(slot)] = 1;
    // The chain: first visit -> first battle -> quests -> level-up.
    if (slot < kLevelUp) record.tutorialStatus[static_cast<size_t>(slot + 1)] = 0;
    out.changed = {"tutorialStatus"};
    return out;
}

RuleResult<> TutorialRule::GrantLevelUpGold(UserRecord& record) {
    RuleResult<> out;
    record.gold += kLevelUpTutorialGold;
    out.changed = {"gold"};
    return out;
}
