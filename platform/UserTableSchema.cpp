/*
 * Keeps one list of column descriptions and derives from it both the SQL that creates the player
 * table and the checks on values meant for its columns. CheckValue judges a typed value by the
 * column's kind and, for text, by its form. CheckStoredText parses text into such a value and
 * hands it to CheckValue, so both apply the same limits. Nothing here touches a database or keeps
 * state beyond the constant list. A refusal is a false result with the reason in `why`, which
 * stays untouched on success.
 */
#include "platform/UserTableSchema.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

// Values travel as int64_t but must fit 32 bits; the wider type lets a number outside the range be
// read and compared before it is refused.
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
// The longest piece of a list: a sign and ten digits, plus its comma.
constexpr size_t kMaxPieceBytes = 12;
// Ten characters of date, a space, AM or PM, a space and eight of clock time: 10 + 1 + 2 + 1 + 8 =
// 22.
constexpr size_t kTimeTextBytes = 22;
// The 16 characters of the longest nickname, each given in its decomposed spelling (up to four code
// points of up to four bytes).
constexpr size_t kMaxNicknameBytes = 16 * 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "-?[0-9]+" whose value is a 32-bit integer.
bool IsListInteger(const std::string& s, size_t from, size_t to) {
    size_t at = from;
    if (at < to && s[at] == '-') ++at;
    // Refuses an empty piece and a lone "-". Ten digits at most keep the sum below from
    // overflowing: the largest, 9999999999, fits an int64_t easily and then fails the range test.
    // Leading zeros pass but count towards the ten.
    if (at == to || to - at > 10) return false;
    int64_t v = 0;
    for (size_t i = at; i < to; ++i) {
        if (!IsDigit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
    }
    if (s[from] == '-') v = -v;
    return v >= kIntMin && v <= kIntMax;
}

// Splits at "," and calls `piece` with each piece's bounds; false as soon as one is refused.
template <typename F>
bool EachPiece(const std::string& s, size_t& count, F piece) {
    // The count goes up before the piece is judged, so after a refusal it is the position, from 1,
    // of the bad piece: "1,x,3" stops with 2. A comma at the end yields one more, empty piece, and
    // an empty text yields a single empty one, which is why the callers accept an empty list
    // before splitting.
    count = 0;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        size_t end = comma == std::string::npos ? s.size() : comma;
        ++count;
        if (!piece(start, end)) return false;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

// A new player starts at level 1 (user, character and the three books), on stage 1, with a full bar of 30
// action points; every other number starts at 0 and every text (lists, times, the nickname) empty.
//
// List sizes: the tables have 300 stages, 48 artifacts, 30 tips, 9 awakening abilities and 5 skills; the
// per-stage lists may hold ten times the stages, the other per-row lists 1000 entries, the inventory
// 10000 copies (five tens of its 200-copy limit), the fixed lists (10 tutorial slots, 9 achievement types,
// 4 equipment parts, 2 skill slots, 4 investment slots) 100.
const std::vector<UserTableSchema::Column>& UserTableSchema::Columns() {
    // Built on the first call and constant afterwards, so pointers into it, such as those Find
    // returns, stay valid. The third field is an SQL literal that CreateSql copies as it stands,
    // hence the quotes within the quotes for an empty text. The last field is the entry limit,
    // which CheckValue reads for the two list forms only.
    static const std::vector<Column> columns = {
        {"SaveCount", Kind::Integer, "0", Form::Number, 0},
        {"UserLevel", Kind::Integer, "1", Form::Number, 0},
        {"UserExp", Kind::Integer, "0", Form::Number, 0},
        {"Gold", Kind::Real, "0", Form::Number, 0},
        {"Gem", Kind::Integer, "0", Form::Number, 0},
        {"Stone", Kind::Integer, "0", Form::Number, 0},
        {"ActionPoint", Kind::Integer, "30", Form::Number, 0},
        {"CharacterLevel", Kind::Integer, "1", Form::Number, 0},
        {"MaxStage", Kind::Integer, "1", Form::Number, 0},
        {"QuestStep", Kind::Integer, "0", Form::Number, 0},
        {"ArtifactBookLevel", Kind::Integer, "1", Form::Number, 0},
        {"ArtifactBookExp", Kind::Integer, "0", Form::Number, 0},
        {"SkillBookLevel", Kind::Integer, "1", Form::Number, 0},
        {"SkillBookExp", Kind::Integer, "0", Form::Number, 0},
        {"TipBookLevel", Kind::Integer, "1", Form::Number, 0},
        {"TipBookExp", Kind::Integer, "0", Form::Number, 0},
        {"TotalKillCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalArtifactGetCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalPlayCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalGachaCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalArtifactMergeCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalSpinCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalGemSpent", Kind::Integer, "0", Form::Number, 0},
        {"TotalAdsCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalInvestCount", Kind::Integer, "0", Form::Number, 0},
        {"TotalAwakeningCount", Kind::Integer, "0", Form::Number, 0},
        {"ActionPointLastTime", Kind::Text, "''", Form::TimeText, 1},
        {"NickName", Kind::Text, "''", Form::Nickname, 1},
        {"TutorialStatus", Kind::Text, "''", Form::IntList, 100},
        {"AchievementRewardStep", Kind::Text, "''", Form::IntList, 100},
        {"MissionClear", Kind::Text, "''", Form::IntList, 3000},
        {"StageArtifactGet", Kind::Text, "''", Form::IntList, 3000},
        {"ArtifactInventory", Kind::Text, "''", Form::IntList, 10000},
        {"ArtifactUse", Kind::Text, "''", Form::IntList, 100},
        {"SkillLevel", Kind::Text, "''", Form::IntList, 1000},
        {"SkillUse", Kind::Text, "''", Form::IntList, 100},
        {"AwakeningLevel", Kind::Text, "''", Form::IntList, 1000},
        {"ArtifactBookList", Kind::Text, "''", Form::IntList, 1000},
        {"SkillBookList", Kind::Text, "''", Form::IntList, 1000},
        {"TipBookList", Kind::Text, "''", Form::IntList, 1000},
        {"InvestLastTime", Kind::Text, "''", Form::TimeList, 100},
    };
    return columns;
}

// The match is exact, case included, and an unknown name gives nullptr, which the caller has to
// test for. The key columns "inDate" and "owner" are not in the list, so they are not found
// either.
const UserTableSchema::Column* UserTableSchema::Find(const std::string& name) {
    for (const Column& c : Columns())
        if (name == c.name) return &c;
    return nullptr;
}

// One row per account: "owner" is unique, and the row is named by its own "inDate".
std::string UserTableSchema::CreateSql() {
    std::string sql =
        "CREATE TABLE IF NOT EXISTS \"User\" (\n"
        "  inDate TEXT PRIMARY KEY NOT NULL,\n"
        "  owner INTEGER NOT NULL UNIQUE REFERENCES accounts(gamer_id)";
    // NOT NULL with a default on each listed column means that an insert naming only inDate and
    // owner yields a complete new player. IF NOT EXISTS leaves an existing table as it is, so a
    // column added to the list does not reach it through this statement.
    for (const Column& c : Columns()) {
        sql += ",\n  \"";
        sql += c.name;
        sql += "\" ";
        sql += c.kind == Kind::Integer ? "INTEGER" : c.kind == Kind::Real ? "REAL" : "TEXT";
        sql += " NOT NULL DEFAULT ";
        sql += c.defaultSql;
    }
    sql += "\n)";
    return sql;
}

// Takes exactly "MM/dd/yyyy tt hh:mm:ss" on a 12-hour clock, such as "02/29/2024 PM 12:30:00". The
// first pass settles the shape character by character, the second the calendar and clock ranges.
bool UserTableSchema::IsTimeText(const std::string& s) {
    if (s.size() != kTimeTextBytes) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool ok;
        switch (i) {
            case 2:
            case 5:
                ok = c == '/';
                break;
            case 10:
            case 13:
                ok = c == ' ';
                break;
            case 11:
                ok = c == 'A' || c == 'P';
                break;
            case 12:
                ok = c == 'M';
                break;
            case 16:
            case 19:
                ok = c == ':';
                break;
            default:
                ok = IsDigit(c);
        }
        if (!ok) return false;
    }
    // Relies on the pass above: the positions read here are known to hold digits, so no result is
    // negative and minutes and seconds need only an upper bound.
    auto number = [&](size_t at, size_t count) {
        int v = 0;
        for (size_t i = at; i < at + count; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const int month = number(0, 2), day = number(3, 2), year = number(6, 4);
    const int hour = number(14, 2), minute = number(17, 2), second = number(20, 2);
    // The month has to be checked before it indexes the table of days below. Hours run from 1 to
    // 12, so "00" is refused in both halves of the day.
    if (year < kFirstTimeYear || year > kLastTimeYear || month < 1 || month > 12 || hour < 1 || hour > 12 ||
        minute > 59 || second > 59)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2000 and 2024 are leap years, while 1900 and 2023 are not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day >= 1 && day <= (month == 2 && leap ? 29 : days[month - 1]);
}

namespace {

// The range of a number column: [min, max].
std::pair<int64_t, int64_t> RangeOf(const std::string& name, const UserTableSchema::Limits& l) {
    // Levels and the stage start at 1 and end at the caller's limits. A number column not named
    // here falls through to 0 up to the 32-bit maximum, so a new column with a tighter range needs
    // its own line.
    if (name == "UserLevel") return {1, l.maxUserLevel};
    if (name == "CharacterLevel") return {1, l.maxCharacterLevel};
    if (name == "MaxStage") return {1, l.maxStage};
    if (name == "QuestStep") return {0, l.maxQuestStep};
    if (name == "ArtifactBookLevel") return {1, l.maxArtifactBookLevel};
    if (name == "SkillBookLevel") return {1, l.maxSkillBookLevel};
    if (name == "TipBookLevel") return {1, l.maxTipBookLevel};
    return {0, kIntMax};
}

}  // namespace

// The column's kind picks the branch and the type held in `value` has to suit it: number columns
// take an int64_t or a double, text columns only a string. A number sent as text is refused here;
// CheckStoredText is the way in for those.
bool UserTableSchema::CheckValue(const Column& c, const BackendParams::Value& value, std::string& why,
                                 const Limits& limits) {
    std::string column = std::string("column ") + c.name;
    if (c.kind == Kind::Integer) {
        auto [lo, hi] = RangeOf(c.name, limits);
        // A limit set above the 32-bit maximum is cut down to it. Both bounds then convert to
        // double exactly, so the comparison with a double below loses nothing.
        hi = std::min<int64_t>(hi, kIntMax);
        bool inRange;
        if (auto* i = std::get_if<int64_t>(&value))
            inRange = *i >= lo && *i <= hi;
        else if (auto* d = std::get_if<double>(&value))
            inRange = std::isfinite(*d) && *d == std::floor(*d) && *d >= double(lo) && *d <= double(hi);
        else
            inRange = false;
        if (!inRange)
            why = column + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return inRange;
    }
    if (c.kind == Kind::Real) {
        double d = 0;
        if (auto* i = std::get_if<int64_t>(&value))
            d = double(*i);
        else if (auto* v = std::get_if<double>(&value))
            d = *v;
        else {
            why = column + " takes a number (\"N\")";
            return false;
        }
        // Finiteness is tested along with the range, so NaN and infinity are refused. The message
        // spells the upper limit out, so a change to kMaxGold has to be made there too.
        if (std::isfinite(d) && d >= 0 && d <= kMaxGold) return true;
        why = column + " takes a finite number from 0 to 9000000000000000";
        return false;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) {
        why = column + " takes a text (\"S\")";
        return false;
    }
    const std::string& s = *text;
    size_t count = 0;
    switch (c.form) {
        case Form::IntList: {
            if (s.empty()) return true;
            // The length is checked before splitting, which bounds the work on an oversized text.
            // With 100 entries the limit is 1200 characters, and the longest valid list, 100
            // pieces of 11 and 99 commas, takes 1199.
            if (s.size() > c.maxEntries * kMaxPieceBytes) {
                why = column + " is longer than " + std::to_string(c.maxEntries * kMaxPieceBytes) +
                      " characters";
                return false;
            }
            if (!EachPiece(s, count, [&](size_t from, size_t to) { return IsListInteger(s, from, to); })) {
                why = column + " takes whole numbers (32-bit) joined by \",\"; entry " +
                      std::to_string(count) + " is not one";
                return false;
            }
            break;
        }
        case Form::TimeList: {
            if (s.empty()) return true;
            // Each entry is allowed 22 characters and a comma: 100 entries give 2300.
            if (s.size() > c.maxEntries * (kTimeTextBytes + 1)) {
                why = column + " is longer than " + std::to_string(c.maxEntries * (kTimeTextBytes + 1)) +
                      " characters";
                return false;
            }
            // An empty piece stands for an entry without a time and keeps the later ones in
            // position, so ",," is a valid list of three entries.
            if (!EachPiece(s, count, [&](size_t from, size_t to) {
                    return from == to || IsTimeText(s.substr(from, to - from));
                })) {
                why = column + " takes times \"MM/dd/yyyy tt hh:mm:ss\" or empty pieces joined by \",\"";
                return false;
            }
            break;
        }
        case Form::TimeText:
            if (s.empty() || IsTimeText(s)) return true;
            why = column + " takes a time \"MM/dd/yyyy tt hh:mm:ss\" or the empty text";
            return false;
        // Only the size in bytes is judged, up to 16 * 16 = 256; the characters themselves are not
        // looked at.
        case Form::Nickname:
            if (s.size() <= kMaxNicknameBytes) return true;
            why = column + " is longer than " + std::to_string(kMaxNicknameBytes) + " bytes";
            return false;
        case Form::Number:
            return true;
    }
    // Short pieces fit the length limit in greater number than allowed: 150 entries of "1" take
    // 299 characters, well under the 1200 for a 100-entry column, and are refused here. Only the
    // two list forms get this far; the other cases have returned.
    if (count > c.maxEntries) {
        why = column + " holds " + std::to_string(count) + " entries, more than " +
              std::to_string(c.maxEntries);
        return false;
    }
    return true;
}

}  // namespace platform

namespace platform {

// A text column goes to CheckValue as it is, even if it looks like a number. For a number column
// the text is first read as a whole number, then as a floating-point one.
bool UserTableSchema::CheckStoredText(const Column& c, const std::string& text, std::string& why,
                                      const Limits& limits) {
    if (c.kind == Kind::Text) return CheckValue(c, text, why, limits);
    const char* begin = text.data();
    const char* end = begin + text.size();
    int64_t whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(begin, end, whole);
    // The parse must use up the whole text. "12.5" stops at the point and "1e3" at the "e", so
    // both go on to the second attempt, where "1e3" becomes 1000 and can still pass for an integer
    // column. A whole number too big for int64_t also goes on and is then refused by its range.
    if (wholeError == std::errc() && wholeEnd == end) return CheckValue(c, whole, why, limits);
    double number = 0;
    auto [numberEnd, numberError] = std::from_chars(begin, end, number);
    // from_chars also reads "inf" and "nan" as numbers; CheckValue turns them away as not finite.
    if (numberError == std::errc() && numberEnd == end && !text.empty())
        return CheckValue(c, number, why, limits);
    // Only the first 40 bytes are quoted, which keeps the message short however long the stored
    // text is.
    why = std::string("column ") + c.name + " holds \"" + text.substr(0, 40) + "\", which is not a number";
    return false;
}

}  // namespace platform
