// The fixed column list of the server table "User": every column of the player record with its type tag
// ("N" numbers, "S" texts), its SQL type, the value a new row starts with, and the form of the values it
// takes. Column names that reach SQL come only from this list.
//
// The forms are what the game can read back: integer columns hold 32-bit integers; list columns hold
// integers joined by "," (each a 32-bit integer, no empty pieces, no spaces), at most a number of entries
// that leaves generous room over what the design tables produce (one per stage, per skill, ...); time
// columns hold the empty text or "MM/dd/yyyy tt hh:mm:ss"; the nickname column holds the account's
// nickname. A value of another form is refused, naming the column, before anything is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BackendParams.h"

namespace platform {

constexpr int64_t kRowIntMax = 2147483647;

// The highest values the game's tables allow, a setting of the server given by the game at start; the
// defaults leave a column unbounded above (within 32 bits).
struct UserRowLimits {
    int64_t maxUserLevel = kRowIntMax;
    int64_t maxCharacterLevel = kRowIntMax;
    int64_t maxStage = kRowIntMax;  // the highest stage a row can reach: one past the last stage
    int64_t maxQuestStep = kRowIntMax;
    int64_t maxArtifactBookLevel = kRowIntMax;
    int64_t maxSkillBookLevel = kRowIntMax;
    int64_t maxTipBookLevel = kRowIntMax;
};

class UserTableSchema {
public:
    enum class Kind { Integer, Real, Text };
    enum class Form { Number, IntList, TimeList, TimeText, Nickname };
    struct Column {
        const char* name;
        Kind kind;
        const char* defaultSql;  // the column's DEFAULT clause value
        Form form;
        size_t maxEntries;  // lists: the most entries (pieces) a value may hold
        bool IsNumber() const { return kind != Kind::Text; }
    };

    using Limits = UserRowLimits;
    // Gold is counted in whole units as a double, which holds every whole number up to 2^53; above that
    // the game could no longer add one gold, so no gold the game makes reaches this (shown as 9000000.0B).
    static constexpr double kMaxGold = 9.0e15;

    static constexpr const char* kTableName = "User";
    static constexpr const char* kNickNameColumn = "NickName";
    static const std::vector<Column>& Columns();
    // The column of that exact (case-sensitive) name, or null.
    static const Column* Find(const std::string& name);
    // CREATE TABLE statement of "User".
    static std::string CreateSql();

    // Whether a value of the right type (a number for "N" columns, a text for "S") has the column's form
    // and fits its size; otherwise `why` names the column and tells what it takes. The nickname column is
    // only checked for size here: the server compares it with the account's nickname.
    //
    // Numbers are held to what the game can produce: levels from 1 (the quest step from 0) up to their
    // tables' ends (`limits`), every other count and currency from 0, Gold finite and at most kMaxGold.
    static bool CheckValue(const Column& column, const BackendParams::Value& value, std::string& why,
                           const Limits& limits = Limits{});
    // The same check of a column as the row form carries it: the text under "N" (a decimal number) or
    // "S"; a number text that does not parse is refused too.
    static bool CheckStoredText(const Column& column, const std::string& text, std::string& why,
                                const Limits& limits = Limits{});
    // The years a stored time may name: the whole years a clock of 64-bit nanoseconds holds. The game's
    // writer and reader of the time text keep to the same range.
    static constexpr int kFirstTimeYear = 1678;
    static constexpr int kLastTimeYear = 2261;
    // Whether a text is a stored time the game reads back, "MM/dd/yyyy tt hh:mm:ss": a real date in the
    // years above, "AM" or "PM", the hour 01 to 12, minutes and seconds 00 to 59.
    static bool IsTimeText(const std::string& text);
};

}  // namespace platform
