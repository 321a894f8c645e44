#include "rules/TutorialRule.h"

#include "core/UserData.h"

int TutorialRule::Status(const UserData& record, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= record.tutorialStatus.size()) return -1;
    return record.tutorialStatus[static_cast<size_t>(slot)];
}

TutorialRule::HubChoice TutorialRule::ChooseAtHubOpen(const UserData& record) {
    if (Status(record, kFirstVisit) == 0) return HubChoice::FirstVisit;
    if (Status(record, kQuest) == 0) return HubChoice::Quest;
    if (Status(record, kLevelUp) == 0) return HubChoice::LevelUp;
    return HubChoice::Features;
}

int TutorialRule::FirstPendingFeature(const UserData& record) {
    for (int slot = kFirstFeature; slot <= kLastFeature; ++slot)
        if (Status(record, slot) == 0) return slot;
    return -1;
}

std::vector<std::string> TutorialRule::Begin(UserData& record, int slot) {
    if (slot < 0 || slot >= kSlotCount) return {};
    if (record.tutorialStatus.size() < static_cast<size_t>(kSlotCount))
        record.tutorialStatus.resize(static_cast<size_t>(kSlotCount), -1);
    record.tutorialStatus[static_cast<size_t>(slot)] = 1;
    // The chain: first visit -> first battle -> quests -> level-up.
    if (slot < kLevelUp) record.tutorialStatus[static_cast<size_t>(slot + 1)] = 0;
    return {"tutorialStatus"};
}

std::vector<std::string> TutorialRule::GrantLevelUpGold(UserData& record) {
    record.gold += kLevelUpTutorialGold;
    return {"gold"};
}
