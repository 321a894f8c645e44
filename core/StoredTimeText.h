// The stored time text of the player record, "MM/dd/yyyy tt hh:mm:ss" in local time: two-digit month and
// day, four-digit year, "AM" or "PM", the hour on the 12-hour clock (01 to 12), minutes and seconds. The
// designators are always "AM" and "PM", whatever the device's locale, so a text written on one device reads
// back on any other. The empty text means "never"; a text that does not parse gives no value.
//
// Writer and reader keep to one range of years, the whole years the clock can hold (it counts nanoseconds
// in 64 bits, from September 1677 to April 2262): 1678 to 2261. A stamp outside them cannot be turned into
// a point in time, and the writer never makes one: a clock in the few months beyond either end is written
// as the nearest end of the range. The server checks the same form (UserTableSchema::IsTimeText).
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "platform/UserTableSchema.h"

class StoredTimeText {
public:
    using Clock = std::chrono::system_clock;

    // The text of a broken-down local time, and of a point in time in local time.
    static std::string Format(const std::tm& local);
    static std::string Format(Clock::time_point when);
    static std::string Now();

    static constexpr int kFirstYear = platform::UserTableSchema::kFirstTimeYear;
    static constexpr int kLastYear = platform::UserTableSchema::kLastTimeYear;

    // The broken-down local time of a text (validated: real dates in kFirstYear to kLastYear, hours 01 to
    // 12), or none.
    static std::optional<std::tm> Parse(const std::string& text);
    // The point in time of a text read as local time, or none.
    static std::optional<Clock::time_point> ToTimePoint(const std::string& text);
    // Seconds from the text's time to `now`, or none for a text that does not parse.
    static std::optional<double> SecondsSince(const std::string& text, Clock::time_point now = Clock::now());
};
