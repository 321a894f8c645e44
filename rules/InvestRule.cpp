/*
 * Decides when an invest row may be claimed, what it pays, and books the payment in the player
 * record. Time turns the stored stamp into a waiting state, Refusal builds on it and adds the
 * capacity checks, and ClaimReward starts with Refusal before it touches the record. A successful
 * claim writes a new stamp, which the next call of Time measures from. RestampUnreadable is a
 * separate step for the caller: Time only reports an unreadable stamp and leaves the record as it
 * is.
 */
#include "rules/InvestRule.h"

#include <optional>

#include "core/DesignTables.h"
#include "core/StoredTimeText.h"
#include "core/UserRecord.h"
#include "engine/util/Random.h"

namespace {

// Returns a pointer into the table itself, or null for a row outside it, so the callers test the
// row once and then read its columns directly.
const InvestTableData* Row(const DesignTables& tables, int row) {
    const auto& rows = tables.investTable.dataArray;
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(row)];
}

// User levels count from 1 and table rows from 0, so level 5 reads row 4. A level outside the
// table pays 0 gold.
int InvestGold(const UserRecord& record, const DesignTables& tables) {
    const auto& levels = tables.userLevelTable.dataArray;
    int at = record.userLevel - 1;
    if (at < 0 || static_cast<size_t>(at) >= levels.size()) return 0;
    return levels[static_cast<size_t>(at)].investgold;
}

}  // namespace

InvestRule::Timer InvestRule::Time(const UserRecord& record, const DesignTables& tables, int row,
                                   Clock::time_point now) {
    Timer out;
    const InvestTableData* r = Row(tables, row);
    // The default Timer has `ready` false, which is how an unknown row ends up refused.
    if (!r) return out;
    out.requiredSeconds = r->requiredtimemin * 60;
    std::string stamp = static_cast<size_t>(row) < record.investLastTime.size()
                            ? record.investLastTime[static_cast<size_t>(row)]
                            : std::string();
    // An empty stamp means never claimed. One second more than the requirement makes the row pass
    // the comparison below: 30 minutes give 1800 required and 1801 elapsed seconds.
    if (stamp.empty()) {
        out.elapsedSeconds = out.requiredSeconds + 1;
    } else if (std::optional<double> since = StoredTimeText::SecondsSince(stamp, now)) {
        out.elapsedSeconds = *since;
    } else {
        // Never ready on a stamp that cannot be read: the wait starts over from now (RestampUnreadable).
        out.unreadable = true;
        out.elapsedSeconds = 0;
    }
    out.ready = out.elapsedSeconds >= out.requiredSeconds;
    return out;
}

RuleResult<> InvestRule::RestampUnreadable(UserRecord& record, int row, Clock::time_point now) {
    RuleResult<> out;
    out.refusal = Refused::Yes;
    if (row < 0 || static_cast<size_t>(row) >= record.investLastTime.size()) return out;
    std::string& stamp = record.investLastTime[static_cast<size_t>(row)];
    // The second test asks whether the stamp parsed, not how much time passed, so a stamp of
    // exactly now is kept too. An empty stamp must stay empty, because filling it would make a row
    // that is ready at once wait its full time.
    if (stamp.empty() || StoredTimeText::SecondsSince(stamp, now)) return out;
    stamp = StoredTimeText::Format(now);
    out.refusal = Refused::None;
    out.changed = {"investLastTime"};
    return out;
}

int InvestRule::Amount(const UserRecord& record, const DesignTables& tables, int row, bool doubled) {
    const InvestTableData* r = Row(tables, row);
    if (!r) return 0;
    int m = doubled ? 2 : 1;
    // Gold rows ignore `rewardamount` and pay by user level; with an `investgold` of 500 a doubled
    // claim pays 1000.
    if (r->rewardtype == "Gold") return m * InvestGold(record, tables);
    return m * r->rewardamount;
}

std::string InvestRule::Refusal(const UserRecord& record, const DesignTables& tables,
                                const DesignLimits& limits, int row, Clock::time_point now) {
    const InvestTableData* r = Row(tables, row);
    // Readiness is checked first, so a row that is still waiting reports that even when the
    // inventory is full as well. The null test also protects the reads of `r` below.
    if (!r || !Time(record, tables, row, now).ready) return "warning_notready";
    if (r->rewardtype == "ActionPoint" && record.actionPoint >= limits.maxActionPoint)
        return "warning_exceedactionpoint";
    if (r->rewardtype == "Artifact" &&
        record.artifact_Inventory.size() >= static_cast<size_t>(limits.inventorySize))
        return "warning_notenoughinventory";
    return {};
}

InvestRule::Claim InvestRule::ClaimReward(UserRecord& record, const DesignTables& tables,
                                          const DesignLimits& limits, int row, bool doubled, engine::Rng& rng,
                                          Clock::time_point now) {
    Claim out;
    out.refusal = Refusal(record, tables, limits, row, now);
    if (!out.ok()) return out;
    // Dereferencing is sound here because Refusal has already turned away a row outside the table.
    const InvestTableData& r = *Row(tables, row);
    out.rewardType = r.rewardtype;
    int amount = Amount(record, tables, row, doubled);

    if (r.rewardtype == "Artifact") {
        // Every draw is made before anything changes, so a table that cannot be drawn from refuses whole.
        std::vector<int> drawn;
        for (int k = 0; k < amount; ++k) {
            int a = RollInvestArtifact(tables, rng);
            if (a < 0) {
                out.refusal = "warning_notenoughinventory";
                return out;
            }
            drawn.push_back(a);
        }
        for (int a : drawn) {
            record.artifact_Inventory.push_back(a);
            // In the book list -1 stands for never obtained and 0 for obtained but not yet
            // registered, the value NotiRule looks for. If one claim draws artifact 7 twice, both
            // copies enter the inventory, but the second finds the entry at 0, so 7 is listed as
            // new once.
            if (static_cast<size_t>(a) < record.artifact_BookList.size() &&
                record.artifact_BookList[static_cast<size_t>(a)] == -1) {
                record.artifact_BookList[static_cast<size_t>(a)] = 0;
                out.newArtifacts.push_back(a);
            }
        }
        record.totalArtifactGetCount += amount;
        out.artifacts = drawn;
        out.changed = {"artifact_Inventory", "totalArtifactGetCount"};
        if (!out.newArtifacts.empty()) out.changed.Add("artifact_BookList");
    } else if (r.rewardtype == "Gold") {
        record.gold += amount;
        out.changed = {"gold"};
    } else if (r.rewardtype == "ActionPoint") {
        // Not capped: points above the maximum stay and stop the refill.
        record.actionPoint += amount;
        out.changed = {"actionPoint"};
    } else if (r.rewardtype == "Gem") {
        record.gem += amount;
        out.changed = {"gem"};
    } else {
        // An unknown type leaves before the counter and the stamp are written, so the row stays
        // ready; the refusal is empty and the amount 0.
        return out;
    }
    out.amount = amount;
    record.totalInvestCount += 1;
    // The list may be shorter than the table. Claiming row 3 with two stamps stored grows it to
    // four, and the gap at row 2 is filled with an empty stamp, which still reads as never
    // claimed.
    if (record.investLastTime.size() <= static_cast<size_t>(row))
        record.investLastTime.resize(static_cast<size_t>(row) + 1);
    record.investLastTime[static_cast<size_t>(row)] = StoredTimeText::Format(now);
    out.changed.Append({"totalInvestCount", "investLastTime", "totalAdsCount"});
    return out;
}

// The weights cover only the rows that pass the grade test, so `index` maps a draw back to its
// table row. With grades 1, 5 and 3 in rows 0 to 2, `index` holds 0 and 2, and a draw of 1 yields
// artifact 2.
int InvestRule::RollInvestArtifact(const DesignTables& tables, engine::Rng& rng) {
    std::vector<int> weights, index;
    const auto& rows = tables.artifactTable.dataArray;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].grade <= 4) {
            weights.push_back(rows[i].weight);
            index.push_back(static_cast<int>(i));
        }
    int k = rng.WeightedIndex(weights);
    return k < 0 ? -1 : index[static_cast<size_t>(k)];
}
