/*
 * Runs one registration routine over three books whose data lies in different record fields and
 * table types. Of maps a book to its record fields and their names, and Levels brings its table
 * into one common row shape; Register and ProgressOf work through both. CanRegister keeps a switch
 * of its own because skills follow a different rule from artifacts and tips.
 */
#include "rules/BookRule.h"

#include "core/DesignTables.h"
#include "core/UserRecord.h"

namespace {

// The pointers lead into the record given to Of, so writing through them changes that record, and
// they must not outlive it.
struct Fields {
    int* level;
    int* exp;
    std::vector<int>* list;
    UserField levelName;
    UserField expName;
    UserField listName;
};

Fields Of(UserRecord& r, BookRule::Book book) {
    switch (book) {
        case BookRule::Book::Skill:
            return {&r.skillBookLevel, &r.skillBookExp, &r.skill_BookList,
                    "skillBookLevel",  "skillBookExp",  "skill_BookList"};
        case BookRule::Book::Tip:
            return {&r.tipBookLevel, &r.tipBookExp, &r.tip_BookList,
                    "tipBookLevel",  "tipBookExp",  "tip_BookList"};
        case BookRule::Book::Artifact:
        default:
            return {&r.artifactBookLevel, &r.artifactBookExp, &r.artifact_BookList,
                    "artifactBookLevel",  "artifactBookExp",  "artifact_BookList"};
    }
}

// (requiredexp, buffamount) of every row of the book's level table.
struct LevelRow {
    int requiredexp;
    float buffamount;
};
std::vector<LevelRow> Levels(const DesignTables& t, BookRule::Book book) {
    std::vector<LevelRow> out;
    // The lambda is generic because the level tables have different row types that share these two
    // members.
    auto copy = [&out](const auto& rows) {
        for (const auto& row : rows) out.push_back({row.requiredexp, row.buffamount});
    };
    switch (book) {
        case BookRule::Book::Skill:
            copy(t.skillBookLevelTable.dataArray);
            break;
        case BookRule::Book::Tip:
            copy(t.tipBookLevelTable.dataArray);
            break;
        case BookRule::Book::Artifact:
            copy(t.artifactBookLevelTable.dataArray);
            break;
    }
    return out;
}

}  // namespace

bool BookRule::CanRegister(const UserRecord& record, Book book, int entry) {
    if (entry < 0) return false;
    size_t e = size_t(entry);
    switch (book) {
        case Book::Artifact:
            // An entry of 0 is obtained but not registered; Register raises it to 1, which blocks
            // a second time.
            return e < record.artifact_BookList.size() && record.artifact_BookList[e] == 0;
        case Book::Tip:
            return e < record.tip_BookList.size() && record.tip_BookList[e] == 0;
        case Book::Skill:
            // A skill's entry counts its registrations, up to the skill's level: at level 3 with
            // an entry of 1, two more are possible.
            return e < record.skill_BookList.size() && e < record.skill_Level.size() &&
                   record.skill_BookList[e] >= 0 && record.skill_BookList[e] < record.skill_Level[e];
    }
    return false;
}

BookRule::Registration BookRule::Register(UserRecord& record, const DesignTables& tables, Book book,
                                          int entry, int gemReward) {
    Registration r;
    r.refusal = Refused::Yes;
    if (!CanRegister(record, book, entry)) return r;
    Fields f = Of(record, book);
    std::vector<LevelRow> levels = Levels(tables, book);
    const int n = int(levels.size());
    // Both level lookups below depend on this range, so it is checked before the first write. An
    // empty table refuses every level.
    if (*f.level < 1 || *f.level > n) return r;

    r.refusal = Refused::None;
    (*f.list)[size_t(entry)] += 1;
    *f.exp += 1;
    // Row L, counted from 0, holds the cost of reaching level L + 1. At level 2 with 4 experience
    // and 5 required in row 2, this registration makes 5, spends them and gives level 3 with 0
    // left.
    int L = *f.level;
    if (L < n && *f.exp >= levels[size_t(L)].requiredexp) {
        *f.exp -= levels[size_t(L)].requiredexp;
        *f.level = L + 1;
        r.levelUp = true;
    }
    record.gem += gemReward;
    r.level = *f.level;
    r.effect = levels[size_t(r.level - 1)].buffamount - 1;
    r.gems = gemReward;
    r.changed = {f.levelName, f.expName, f.listName, "gem"};
    return r;
}

std::optional<BookRule::Progress> BookRule::ProgressOf(const UserRecord& record, const DesignTables& tables,
                                                       Book book) {
    // Of needs a mutable record, so the const is cast away; the pointers are only read here.
    Fields f = Of(const_cast<UserRecord&>(record), book);
    std::vector<LevelRow> levels = Levels(tables, book);
    const int n = int(levels.size());
    int L = *f.level;
    if (L < 1 || L > n) return std::nullopt;
    Progress p;
    p.level = L;
    p.exp = *f.exp;
    p.effect = levels[size_t(L - 1)].buffamount - 1;
    if (L < n) {
        p.required = levels[size_t(L)].requiredexp;
        // A requirement of 0 would divide by zero, so it shows an empty bar; 3 of 12 gives 0.25.
        p.fill = *p.required > 0 ? float(p.exp) / float(*p.required) : 0;
    }
    return p;
}

std::string BookRule::NoticeTerm(Book book) {
    switch (book) {
        case Book::Skill:
            return "phrase_bookregistercomplete_skill";
        case Book::Tip:
            return "phrase_bookregistercomplete_tip";
        case Book::Artifact:
            break;
    }
    return "phrase_bookregistercomplete_artifact";
}
