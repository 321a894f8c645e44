// The stored time text of the player record, "MM/dd/yyyy tt hh:mm:ss" in local time: two-digit month and
// day, four-digit year, "AM" or "PM", the hour on the 12-hour clock (01 to 12), minutes and seconds. The
// designators are always "AM" and "PM", whatever the device's locale, so a text written on one device reads
// back on any other. The empty text means "never"; a text that does not parse gives no value, and neither
// does a year outside 1900 to 2199: the clock counts nanoseconds in 64 bits, which reach only from 1678 to
// 2261, so a stamp far outside the years the game is played in cannot be turned into a point in time.
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

class StoredTimeText {
public:
    using Clock = std::chrono::system_clock;

    // The text of a broken-down local time, and of a point in time in local time.
    static std::string Format(const std::tm& local);
    static std::string Format(Clock::time_point when);
    static std::string Now();

    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2199;

    // The broken-down local time of a text (validated: real dates in kFirstYear to kLastYear, hours 01 to
    // 12), or none.
    static std::optional<std::tm> Parse(const std::string& text);
    // The point in time of a text read as local time, or none.
    static std::optional<Clock::time_point> ToTimePoint(const std::string& text);
    // Seconds from the text's time to `now`, or none for a text that does not parse.
    static std::optional<double> SecondsSince(const std::string& text, Clock::time_point now = Clock::now());
};
