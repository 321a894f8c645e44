/*
 * Moves artifact copies between the inventory list and one equipped slot per part. An artifact is
 * its row position in the table, and copies of a kind are equal numbers, so a move takes the first
 * equal entry. An equipped copy is not in the inventory, which is why Equip and Unequip keep the
 * total number of copies unchanged. Row and ValidPart do the range checks the other methods build
 * on.
 */
#include "rules/ArtifactOwnershipRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"

namespace {

const ArtifactTableData* Row(const DesignTables& t, int artifact) {
    const auto& rows = t.artifactTable.dataArray;
    if (artifact < 0 || size_t(artifact) >= rows.size()) return nullptr;
    return &rows[size_t(artifact)];
}

// The part has to fit both the fixed count and the record's own slot list. Part gives -1 for an
// unknown artifact, which fails here, so callers need no separate row check.
bool ValidPart(const UserRecord& r, int part) {
    return part >= 0 && part < ArtifactOwnershipRule::kPartCount && size_t(part) < r.artifact_Use.size();
}

}  // namespace

int ArtifactOwnershipRule::Grade(const DesignTables& tables, int artifact) {
    const ArtifactTableData* row = Row(tables, artifact);
    return row ? row->grade : 0;
}

int ArtifactOwnershipRule::Part(const DesignTables& tables, int artifact) {
    const ArtifactTableData* row = Row(tables, artifact);
    return row ? row->part : -1;
}

namespace {
RuleResult<> Refusal() {
    RuleResult<> r;
    r.refusal = Refused::Yes;
    return r;
}
}  // namespace

ArtifactOwnershipRule::Grant ArtifactOwnershipRule::GrantCopy(UserRecord& record, const DesignTables& tables,
                                                              int artifact) {
    Grant g;
    if (!Row(tables, artifact)) {
        g.refusal = Refused::Yes;
        return g;
    }
    record.artifact_Inventory.push_back(artifact);
    g.changed.Add("artifact_Inventory");
    if (size_t(artifact) < record.artifact_BookList.size() &&
        record.artifact_BookList[size_t(artifact)] == -1) {
        record.artifact_BookList[size_t(artifact)] = 0;
        g.wasNew = true;
    }
    // The book list is reported on every grant, even when its entry stayed as it was; wasNew tells
    // the two cases apart.
    g.changed.Add("artifact_BookList");
    return g;
}

RuleResult<> ArtifactOwnershipRule::Equip(UserRecord& record, const DesignTables& tables, int artifact) {
    int part = Part(tables, artifact);
    if (!ValidPart(record, part)) return Refusal();
    auto& inv = record.artifact_Inventory;
    auto copy = std::find(inv.begin(), inv.end(), artifact);
    if (copy == inv.end()) return Refusal();
    // The copy leaves first, then the one it replaces joins the end: the same list as appending the old
    // copy and then removing the first equal entry, without ever taking the old copy itself.
    inv.erase(copy);
    int old = record.artifact_Use[size_t(part)];
    // A negative slot is empty and returns nothing. With inventory 5, 8, 6 and 3 equipped in the
    // same part, equipping 8 leaves 5, 6, 3.
    if (old >= 0) inv.push_back(old);
    record.artifact_Use[size_t(part)] = artifact;
    RuleResult<> out;
    out.changed = {"artifact_Use", "artifact_Inventory"};
    return out;
}

RuleResult<> ArtifactOwnershipRule::Unequip(UserRecord& record, const DesignTables& tables, int artifact) {
    int part = Part(tables, artifact);
    // ValidPart has to be tested first, since it bounds the index used after it.
    if (!ValidPart(record, part) || record.artifact_Use[size_t(part)] != artifact) return Refusal();
    record.artifact_Inventory.push_back(artifact);
    record.artifact_Use[size_t(part)] = -1;
    RuleResult<> out;
    out.changed = {"artifact_Use", "artifact_Inventory"};
    return out;
}

bool ArtifactOwnershipRule::Consume(std::vector<int>& inventory, const std::vector<int>& copies) {
    // Copies are struck from a working list, so a miss halfway leaves the caller's inventory as it
    // was. From 4, 4, 9, consuming 4, 9 leaves 4, while 4, 4, 4 fails at the third.
    std::vector<int> left = inventory;
    for (int c : copies) {
        auto it = std::find(left.begin(), left.end(), c);
        if (it == left.end()) return false;
        left.erase(it);
    }
    inventory = std::move(left);
    return true;
}

std::vector<int> ArtifactOwnershipRule::ListOrder(const std::vector<int>& inventory,
                                                  const DesignTables& tables) {
    std::vector<int> out = inventory;
    // The sort must be stable, because equal grade and part would otherwise lose their acquisition
    // order.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        int ga = Grade(tables, a), gb = Grade(tables, b);
        if (ga != gb) return ga > gb;
        return Part(tables, a) < Part(tables, b);
    });
    return out;
}

bool ArtifactOwnershipRule::Improves(const UserRecord& record, const DesignTables& tables, int artifact) {
    int part = Part(tables, artifact);
    if (!ValidPart(record, part)) return false;
    int equipped = record.artifact_Use[size_t(part)];
    // An equal grade is no improvement: grade 3 over an equipped grade 3 gives false.
    return equipped < 0 || Grade(tables, equipped) < Grade(tables, artifact);
}

ArtifactOwnershipRule::Place ArtifactOwnershipRule::Where(const UserRecord& record, int artifact) {
    if (std::find(record.artifact_Use.begin(), record.artifact_Use.end(), artifact) !=
        record.artifact_Use.end())
        return Place::Equipped;
    const auto& inv = record.artifact_Inventory;
    if (std::find(inv.begin(), inv.end(), artifact) != inv.end()) return Place::Inventory;
    return Place::None;
}
