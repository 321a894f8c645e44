/*
 * Moves copies between the two lists of a merge selection, then turns a full selection into one
 * new artifact. The selection steps leave the record alone. In a merge, CanMerge checks the
 * selection against the record, RollWith settles grade and kind, and Apply writes the record,
 * relying on CanMerge having passed for that same record and selection.
 */
#include "rules/ArtifactMergeRule.h"

#include <algorithm>

#include "core/UserRecord.h"

ArtifactMergeRule::Selection ArtifactMergeRule::Open(const std::vector<int>& inventory,
                                                     const DesignTables& tables, int grade) {
    Selection s;
    s.grade = grade;
    for (int a : inventory)
        if (ArtifactOwnershipRule::Grade(tables, a) == grade) s.candidates.push_back(a);
    // All of one grade here, so the list order comes down to the part, ties in inventory order.
    s.candidates = ArtifactOwnershipRule::ListOrder(s.candidates, tables);
    return s;
}

std::array<bool, ArtifactMergeRule::kTopTab> ArtifactMergeRule::GradeDots(const std::vector<int>& inventory,
                                                                          const DesignTables& tables) {
    std::array<int, kTopTab> counts{};
    for (int a : inventory) {
        int g = ArtifactOwnershipRule::Grade(tables, a);
        // Grade yields 0 for an artifact outside the table, so such entries are left out of the
        // counts; grade g sits in slot g - 1.
        if (g >= 1 && g <= kTopTab) ++counts[size_t(g - 1)];
    }
    std::array<bool, kTopTab> dots{};
    for (size_t i = 0; i < dots.size(); ++i) dots[i] = counts[i] >= kMaterialCount;
    return dots;
}

std::string ArtifactMergeRule::Add(Selection& s, int artifact) {
    if (s.materials.size() >= size_t(kMaterialCount)) return "warning_exceedamaterials";
    auto it = std::find(s.candidates.begin(), s.candidates.end(), artifact);
    if (it == s.candidates.end()) return {};
    s.candidates.erase(it);
    s.materials.push_back(artifact);
    return {};
}

bool ArtifactMergeRule::Remove(Selection& s, int artifact) {
    auto it = std::find(s.materials.begin(), s.materials.end(), artifact);
    if (it == s.materials.end()) return false;
    s.materials.erase(it);
    s.candidates.push_back(artifact);
    return true;
}

std::string ArtifactMergeRule::Auto(Selection& s) {
    // The chosen copies go behind the remaining candidates, so repeated calls move on through the
    // list: from a b c d e f the first call takes a b c d, the next one e f a b.
    for (int m : s.materials) s.candidates.push_back(m);
    s.materials.clear();
    if (s.candidates.size() < size_t(kMaterialCount)) return "warning_notenoughmaterials";
    s.materials.assign(s.candidates.begin(), s.candidates.begin() + kMaterialCount);
    s.candidates.erase(s.candidates.begin(), s.candidates.begin() + kMaterialCount);
    return {};
}

std::optional<ArtifactMergeRule::Roll> ArtifactMergeRule::RollWith(const DesignTables& tables, int grade,
                                                                   float mergeProbability, float x,
                                                                   const std::function<int(int n)>& drawK) {
    Roll r;
    // With a mergeProbability of 0.75, an x of 0.75 raises the grade and 0.74 keeps it.
    r.grade = x >= mergeProbability ? grade + 1 : grade;
    std::vector<int> kinds;
    // Kinds are named by the row's index, while Grade and the book use that number as a position,
    // so index and position have to agree.
    for (const ArtifactTableData& row : tables.artifactTable.dataArray)
        if (row.grade == r.grade) kinds.push_back(row.index);
    // Returning here keeps drawK from being asked to pick among zero kinds, as when the roll
    // passes the highest grade in the table.
    if (kinds.empty()) return std::nullopt;
    int k = drawK(int(kinds.size()));
    if (k < 0 || size_t(k) >= kinds.size()) return std::nullopt;
    r.artifact = kinds[size_t(k)];
    return r;
}

bool ArtifactMergeRule::CanMerge(const UserRecord& record, const DesignTables& tables, const Selection& s,
                                 std::string* refusal) {
    if (s.materials.size() < size_t(kMaterialCount)) {
        if (refusal) *refusal = "warning_notenoughmaterials";
        return false;
    }
    if (refusal) refusal->clear();
    if (s.materials.size() != size_t(kMaterialCount) || s.grade < 1 || s.grade > kTopTab) return false;
    for (int m : s.materials)
        if (ArtifactOwnershipRule::Grade(tables, m) != s.grade) return false;
    // A trial run on a copy shows that each material is held as often as it is listed: 7, 7 needs
    // two copies of 7.
    std::vector<int> probe = record.artifact_Inventory;
    return ArtifactOwnershipRule::Consume(probe, s.materials);
}

ArtifactMergeRule::Result ArtifactMergeRule::Apply(UserRecord& record, const Selection& s, const Roll& roll) {
    Result out;
    out.artifact = roll.artifact;
    out.grade = roll.grade;
    out.raised = roll.grade > s.grade;
    ArtifactOwnershipRule::Consume(record.artifact_Inventory, s.materials);
    record.artifact_Inventory.push_back(roll.artifact);
    record.totalArtifactMergeCount += 1;
    out.changed = {"artifact_Inventory", "totalArtifactMergeCount"};
    auto& book = record.artifact_BookList;
    // Only -1 becomes 0, so an entry already registered keeps its mark.
    if (roll.artifact >= 0 && size_t(roll.artifact) < book.size() && book[size_t(roll.artifact)] == -1) {
        book[size_t(roll.artifact)] = 0;
        out.wasNew = true;
        out.bookChanged = {"artifact_BookList"};
    }
    return out;
}
