// The three collection books (artifacts, skills, tips). Registering an obtained entry marks it in its
// book list, gives the book one experience point and the player 10 gems; when the experience reaches the
// `requiredexp` of row L (L the book level) it is spent and the level rises by one, never more per
// registration and never past the table's last row. Book level L reads row L - 1 for its multiplier
// (`buffamount`), shown as an effect of `buffamount` - 1. A registration of an entry that cannot be
// registered (never obtained, an artifact or tip already registered, a skill registered for every level it
// has reached) is refused and changes nothing.
#pragma once

#include <optional>
#include <string>

#include "rules/RuleResult.h"

class DesignTables;
struct UserRecord;

class BookRule {
public:
    enum class Book { Artifact = 0, Skill = 1, Tip = 2 };
    static constexpr int kRegisterGemReward = 10;

    static bool CanRegister(const UserRecord& record, Book book, int entry);

    // `changed`: the book's level, experience and list, then "gem".
    struct Registration : RuleResult<> {
        bool levelUp = false;
        int level = 0;     // the level after the registration
        float effect = 0;  // that level's effect (buffamount - 1)
        int gems = 0;      // the gems paid
    };
    static Registration Register(UserRecord& record, const DesignTables& tables, Book book, int entry,
                                 int gemReward = kRegisterGemReward);

    struct Progress {
        int level = 0;
        int exp = 0;
        std::optional<int> required;  // none at the highest level
        float fill = 0;               // exp / required, 0 at the highest level
        float effect = 0;             // buffamount of row level - 1, minus 1
    };
    // The level block of a book; none when the record's level lies outside the book's table.
    static std::optional<Progress> ProgressOf(const UserRecord& record, const DesignTables& tables,
                                              Book book);

    // The term of the registration notice ("phrase_bookregistercomplete_artifact", ...).
    static std::string NoticeTerm(Book book);
};
