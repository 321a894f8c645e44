// How an owned artifact is stored and moved: a grant appends a copy to the inventory and marks the kind
// obtained in the artifact book; equipping moves a copy from the inventory into its part (the copy that
// was there goes back to the end of the inventory); unequipping moves the equipped copy back; consuming
// removes copies (the first equal entry of each). Every operation checks first and then changes the
// record whole, or refuses and changes nothing; it returns the fields it changed, in save order. The
// inventory limit is the granting screen's gate, not a cap: unequipping may take the inventory past it.
#pragma once

#include <vector>

#include "rules/RuleResult.h"

class DesignTables;
struct UserRecord;

class ArtifactOwnershipRule {
public:
    static constexpr int kPartCount = 4;

    struct Grant : RuleResult<> {
        bool wasNew = false;  // the book entry was -1 before the grant
    };

    // Appends one copy of `artifact` and raises its book entry from -1 to 0. Refuses a row outside the table.
    static Grant GrantCopy(UserRecord& record, const DesignTables& tables, int artifact);
    // Equips one inventory copy of `artifact` into its part. Refuses when no copy is left in the inventory.
    static RuleResult<> Equip(UserRecord& record, const DesignTables& tables, int artifact);
    // Returns the equipped copy of `artifact` to the end of the inventory. Refuses when it is not the copy
    // equipped in its part.
    static RuleResult<> Unequip(UserRecord& record, const DesignTables& tables, int artifact);
    // Removes each copy once (the first equal entry). Refuses, removing none, when the inventory does not
    // hold every copy as many times as it is listed.
    static bool Consume(std::vector<int>& inventory, const std::vector<int>& copies);

    // The row's grade and part, or 0 / -1 outside the table.
    static int Grade(const DesignTables& tables, int artifact);
    static int Part(const DesignTables& tables, int artifact);
    // The inventory as the lists show it: grade descending, then part ascending, ties in acquisition order.
    static std::vector<int> ListOrder(const std::vector<int>& inventory, const DesignTables& tables);
    // True when the copy would improve its part: the part is empty or holds a lower grade.
    static bool Improves(const UserRecord& record, const DesignTables& tables, int artifact);
    // Which list holds `artifact`: equipped in some part (first), else in the inventory, else neither.
    enum class Place { Equipped, Inventory, None };
    static Place Where(const UserRecord& record, int artifact);
};
