/*
 * Works out the hub's notification marks from the player record, the design tables and a snapshot.
 * Take copies the two lists, the caller supplies the time, and Compute then runs the single checks
 * and combines their results. Achievement, quest and investment checks are left to the rules that
 * own them, so a mark follows the same conditions as those rules. Nothing here writes to the
 * record.
 */
#include "rules/NotiRule.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "rules/AchievementRule.h"
#include "rules/ArtifactOwnershipRule.h"
#include "rules/InvestRule.h"
#include "rules/QuestRule.h"

namespace {

bool AnyZero(const std::vector<int>& list) {
    return std::find(list.begin(), list.end(), 0) != list.end();
}

}  // namespace

NotiRule::Snapshot NotiRule::Take(const UserRecord& record) {
    // `now` is left at its default, the clock's epoch. The caller has to set it before Compute, or
    // claimed investments would be measured against a time before their stamps and look unready.
    return {record.artifact_Inventory, record.skill_Level};
}

NotiRule::Marks NotiRule::Compute(const UserRecord& record, const DesignTables& tables,
                                  const Snapshot& snapshot) {
    Marks m;
    m.shelter = CanUpgradeShelter(record, tables);
    m.achievement = HasClaimableAchievement(record, tables);
    m.invest = HasClaimableInvest(record, tables, snapshot.now);
    m.quest = IsQuestClaimable(record, tables);
    m.bookArtifact = HasNewArtifactBookEntry(record);
    m.bookSkill = HasNewSkillBookEntry(record);
    m.bookTip = HasNewTipBookEntry(record);
    m.book = m.bookArtifact || m.bookSkill || m.bookTip;
    m.sideMenu = m.book;
    m.artifactMerge = HasMergeableArtifacts(snapshot.artifactInventory, tables);
    // The merge result is handed on, so a possible merge also lights the artifact mark and the
    // grades are not counted a second time.
    m.artifact = HasBetterArtifact(record, snapshot.artifactInventory, tables, m.artifactMerge);
    m.skill = HasSkillUpgradeMaterials(snapshot.skillLevels, snapshot.artifactInventory, tables);
    m.awakening = HasAwakeningPoint(record);
    // The level condition matches MenuLockRule, which opens the Character menu at level 2; a level
    // 1 player gets no mark on a closed menu.
    m.character = record.userLevel > 1 && (m.artifact || m.artifactMerge || m.skill || m.awakening);
    return m;
}

bool NotiRule::CanUpgradeShelter(const UserRecord& record, const DesignTables& tables) {
    const auto& rows = tables.userLevelTable.dataArray;
    int row = record.userLevel - 1;
    if (row < 0 || row >= int(rows.size())) return false;
    return record.gold >= rows[size_t(row)].sheltergold;
}

bool NotiRule::IsQuestClaimable(const UserRecord& record, const DesignTables& tables) {
    const QuestTableData* quest = QuestRule::CurrentQuest(record, tables);
    return quest && QuestRule::IsComplete(record, *quest);
}

bool NotiRule::HasClaimableAchievement(const UserRecord& record, const DesignTables& tables) {
    for (int type = 0; type < AchievementRule::kTypeCount; ++type)
        if (AchievementRule::State(record, tables, type).claimable) return true;
    return false;
}

bool NotiRule::HasClaimableInvest(const UserRecord& record, const DesignTables& tables,
                                  std::chrono::system_clock::time_point now) {
    int rows = static_cast<int>(tables.investTable.dataArray.size());
    for (int row = 0; row < rows; ++row)
        if (InvestRule::Time(record, tables, row, now).ready) return true;
    return false;
}

bool NotiRule::HasNewArtifactBookEntry(const UserRecord& record) {
    // Looks for 0, the value an artifact gets when it is first obtained; entries at -1, never
    // obtained, do not count.
    return AnyZero(record.artifact_BookList);
}

bool NotiRule::HasNewSkillBookEntry(const UserRecord& record) {
    size_t n = std::min(record.skill_BookList.size(), record.skill_Level.size());
    // A book entry of 1 against a skill level of 3 lights the mark, and so does an entry of -1
    // against level 0.
    for (size_t i = 0; i < n; ++i)
        if (record.skill_BookList[i] < record.skill_Level[i]) return true;
    return false;
}

bool NotiRule::HasNewTipBookEntry(const UserRecord& record) {
    return AnyZero(record.tip_BookList);
}

// Copies are counted per grade, whichever artifacts they are: four different artifacts of grade 2
// are enough, three of grade 1 and three of grade 2 are not. Grades outside 1 to 6 are skipped,
// which keeps the array index in range.
bool NotiRule::HasMergeableArtifacts(const std::vector<int>& inventory, const DesignTables& tables) {
    std::array<int, 6> perGrade{};
    for (int a : inventory) {
        int g = ArtifactOwnershipRule::Grade(tables, a);
        if (g >= 1 && g <= 6) ++perGrade[size_t(g - 1)];
    }
    for (int g = 1; g <= 5; ++g)
        if (perGrade[size_t(g - 1)] >= 4) return true;
    return false;
}

bool NotiRule::HasBetterArtifact(const UserRecord& record, const std::vector<int>& inventory,
                                 const DesignTables& tables, bool mergeable) {
    if (mergeable) return true;
    for (size_t p = 0; p < record.artifact_Use.size(); ++p) {
        int used = record.artifact_Use[p];
        for (int a : inventory) {
            // The position in `artifact_Use` is the part number, so a copy is compared only with
            // what is worn in its own slot.
            if (ArtifactOwnershipRule::Part(tables, a) != int(p)) continue;
            if (used == -1) return true;
            // The comparison is strict, so a copy of the same grade as the equipped artifact, or
            // that artifact itself, does not light the mark. Empty slots are dealt with before
            // this, so -1 is never looked up as an artifact.
            if (ArtifactOwnershipRule::Grade(tables, used) < ArtifactOwnershipRule::Grade(tables, a))
                return true;
        }
    }
    return false;
}

// Each skill is tested on its own against the whole inventory, and no copies are set aside for
// another skill. A level 2 skill needs a grade 3 copy in every part. The break counts a part once
// however many copies fit, so four copies for one part still give 1. The 64-bit sum keeps level +
// 1 from overflowing.
bool NotiRule::HasSkillUpgradeMaterials(const std::vector<int>& skillLevels,
                                        const std::vector<int>& inventory, const DesignTables& tables) {
    for (int level : skillLevels) {
        if (level <= 0) continue;
        int parts = 0;
        for (int p = 0; p < ArtifactOwnershipRule::kPartCount; ++p)
            for (int a : inventory)
                if (ArtifactOwnershipRule::Part(tables, a) == p &&
                    int64_t(ArtifactOwnershipRule::Grade(tables, a)) == int64_t(level) + 1) {
                    ++parts;
                    break;
                }
        if (parts > 3) return true;
    }
    return false;
}

// Summed in 64 bits: the levels come from the server's row as they stand, and ten of them near the top of
// the 32-bit range must not wrap into a free point.
bool NotiRule::HasAwakeningPoint(const UserRecord& record) {
    int64_t spent = 0;
    for (int l : record.awakening_Level) spent += l;
    // The whole user level is the budget, not just the levels above 5: at level 8 with 2 points
    // spent, 6 remain. At level 6 with 6 spent nothing is left.
    return record.userLevel > 5 && int64_t(record.userLevel) - spent > 0;
}
