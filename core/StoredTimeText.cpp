/*
 * Writes local times as fixed-width text and reads them back. Format pins years outside the
 * allowed range to its ends, and Parse accepts just the layout Format writes, checking it position
 * by position. ToTimePoint builds on Parse, and SecondsSince on ToTimePoint, so a text Parse
 * refuses gives no value in any of them.
 */
#include "core/StoredTimeText.h"

#include <cctype>
#include <cstdio>

namespace {

bool Digits(const std::string& s, size_t at, size_t count, int& out) {
    if (at + count > s.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is no leap year; 2000 and 2024 are.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string StoredTimeText::Format(const std::tm& when) {
    std::tm t = when;
    if (t.tm_year + 1900 < kFirstYear) {
        // Every field is reset, not just the year, giving midnight on 1 January of the first year.
        t = std::tm{};
        t.tm_year = kFirstYear - 1900;
        t.tm_mday = 1;
    } else if (t.tm_year + 1900 > kLastYear) {
        t = std::tm{};
        t.tm_year = kLastYear - 1900;
        t.tm_mon = 11;
        t.tm_mday = 31;
        t.tm_hour = 23;
        t.tm_min = 59;
        t.tm_sec = 59;
    }
    // Hour 0 gives 12 (AM), 12 gives 12 (PM) and 15 gives 3 (PM).
    int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %s %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday,
                  t.tm_year + 1900, t.tm_hour < 12 ? "AM" : "PM", hour12, t.tm_min, t.tm_sec);
    return buffer;
}

std::string StoredTimeText::Format(Clock::time_point when) {
    std::time_t seconds = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return Format(local);
}

std::string StoredTimeText::Now() {
    return Format(Clock::now());
}

std::optional<std::tm> StoredTimeText::Parse(const std::string& s) {
    // "MM/dd/yyyy tt hh:mm:ss" is exactly 22 characters.
    if (s.size() != 22 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ' ' || s[16] != ':' ||
        s[19] != ':')
        return std::nullopt;
    int month, day, year, hour, minute, second;
    if (!Digits(s, 0, 2, month) || !Digits(s, 3, 2, day) || !Digits(s, 6, 4, year) ||
        !Digits(s, 14, 2, hour) || !Digits(s, 17, 2, minute) || !Digits(s, 20, 2, second))
        return std::nullopt;
    std::string designator = s.substr(11, 2);
    if (designator != "AM" && designator != "PM") return std::nullopt;
    // The month is tested before DaysInMonth uses it to index its table. Hour 00 is refused, since
    // midnight is written as 12 AM.
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 1 || hour > 12 || minute > 59 || second > 59)
        return std::nullopt;
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    // The remainder maps 12 to 0 before the half day is added: 12 AM gives 0, 12 PM gives 12, 3 PM
    // gives 15.
    t.tm_hour = (hour % 12) + (designator == "PM" ? 12 : 0);
    t.tm_min = minute;
    t.tm_sec = second;
    // Lets mktime work out whether daylight saving time applies.
    t.tm_isdst = -1;
    return t;
}

std::optional<StoredTimeText::Clock::time_point> StoredTimeText::ToTimePoint(const std::string& text) {
    std::optional<std::tm> t = Parse(text);
    if (!t) return std::nullopt;
    std::time_t seconds = std::mktime(&*t);
    if (seconds == std::time_t(-1)) return std::nullopt;
    return Clock::from_time_t(seconds);
}

// The difference is taken in whole seconds of each side, so it cannot overflow whatever `now` is.
std::optional<double> StoredTimeText::SecondsSince(const std::string& text, Clock::time_point now) {
    std::optional<Clock::time_point> then = ToTimePoint(text);
    if (!then) return std::nullopt;
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    int64_t nowSeconds = duration_cast<seconds>(now.time_since_epoch()).count();
    int64_t thenSeconds = duration_cast<seconds>(then->time_since_epoch()).count();
    // The stored text has whole seconds, so only now has a fraction: now at 10.25 s and the text
    // at 4 s give 6 + 0.25 = 6.25. A text later than now gives a negative result.
    double fraction = std::chrono::duration<double>(now.time_since_epoch() - seconds(nowSeconds)).count();
    return double(nowSeconds - thenSeconds) + fraction;
}
