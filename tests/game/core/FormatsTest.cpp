#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "core/BigIntConverter.h"
#include "core/ColorManager.h"
#include "core/DamageText.h"
#include "core/StoredTimeText.h"
#include "core/TimeConverter.h"
#include "platform/UserTableSchema.h"

TEST(BigIntConverter, SuffixesAndOneDecimal) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{9999, "9999"}, Case{1234, "1234"}, Case{12.5, "12.5"},
                          Case{-123456, "-123456"}, Case{10000, "10.0K"}, Case{12345, "12.3K"},
                          Case{12250, "12.3K"}, Case{9999950, "10000.0K"}, Case{10000000, "10.0M"},
                          Case{123456789, "123.5M"}, Case{10000000000.0, "10.0B"}, Case{1.5e12, "1500.0B"}})
        EXPECT_EQ(BigIntConverter::BigIntToString(c.value), c.text) << c.value;
}

// One text for every damage label: the battle's (a loss of hit points, in double precision) and the hub's
// idle fight (the attack damage, a float), as each read before they shared it; beyond every integer type
// the hub's cast had no defined result and the digits stand now.
TEST(DamageText, MinusTheWholePointsLost) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        double loss;
        const char* text;
    } cases[] = {
        {12.9f, "-12"},
        {0.4f, "-0"},
        {-0.3f, "-0"},   // a negative zero reads as 0
        {-5.7f, "--5"},  // a gain keeps its sign
        {400.0 - 0.0, "-400"},
        {400.0 - -600.0, "-1000"},
        {nan, "-0"},
        {inf, "-0"},
        {-inf, "-0"},
        {1e18f, "-999999984306749440"},
        {1e20f, "-100000002004087734272"},
    };
    for (const Case& c : cases) EXPECT_EQ(DamageText::Loss(c.loss), c.text) << c.loss;
    EXPECT_EQ(DamageText::Loss(1e300).size(), 302u);
}

// The hub's power label: the whole attack damage in digits, also past every integer type, where a cast
// to an integer had no defined result.
TEST(DamageText, TheWholePartInDigits) {
    const std::pair<double, const char*> cases[] = {
        {34.7f, "34"},
        {0.4f, "0"},
        {-0.3f, "0"},  // a negative zero reads as 0
        {-5.7f, "-5"},
        {9223372036854775807.0, "9223372036854775808"},  // the first double past the largest long long
        {1e20f, "100000002004087734272"},
        {-1e20f, "-100000002004087734272"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DamageText::Whole(value), text) << value;
    EXPECT_EQ(DamageText::Whole(1e300).size(), 301u);
}

TEST(TimeConverter, WholeSecondsInTwoDigitFields) {
    EXPECT_EQ(TimeConverter::SecondToTime(3725), "01:02:05");
    EXPECT_EQ(TimeConverter::SecondToTime(360000), "100:00:00");
    EXPECT_EQ(TimeConverter::SecondToTime(59.99f), "00:00:59");
    EXPECT_EQ(TimeConverter::SecondToTimeMaxMin(3725), "02:05");
    EXPECT_EQ(TimeConverter::SecondToTimeMaxMin(3600), "00:00");
    EXPECT_EQ(TimeConverter::SecondToTime(1e30f), TimeConverter::SecondToTime(2147483647.f));
}

TEST(ColorManager, GradeAndSkillColours) {
    EXPECT_EQ(ColorManager::GradeColor(2), engine::Color(49 / 255.f, 164 / 255.f, 125 / 255.f, 200 / 255.f));
    EXPECT_EQ(ColorManager::GradeColor(6), engine::Color(212 / 255.f, 51 / 255.f, 56 / 255.f, 200 / 255.f));
    EXPECT_EQ(ColorManager::GradeColor(0), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(ColorManager::GradeColor(7), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(ColorManager::SkillActiveColor(true), engine::Color(0, 0, 0, 175 / 255.f));
    EXPECT_EQ(ColorManager::SkillActiveColor(false), engine::Color(1, 1, 1, 40 / 255.f));
    EXPECT_EQ(ColorManager::SkillCategoryColor(3), engine::Color(245 / 255.f, 245 / 255.f, 245 / 255.f, 1));
}

TEST(StoredTimeText, WritesFixedDesignatorsAndReadsBack) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 0;
    t.tm_min = 4;
    t.tm_sec = 5;
    EXPECT_EQ(StoredTimeText::Format(t), "01/02/2024 AM 12:04:05");
    t.tm_hour = 12;
    EXPECT_EQ(StoredTimeText::Format(t), "01/02/2024 PM 12:04:05");
    t.tm_hour = 23;
    EXPECT_EQ(StoredTimeText::Format(t), "01/02/2024 PM 11:04:05");
    std::optional<std::tm> back = StoredTimeText::Parse("01/02/2024 PM 11:04:05");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tm_hour, 23);
    EXPECT_EQ(StoredTimeText::Parse("01/02/2024 AM 12:00:00")->tm_hour, 0);

    auto now = StoredTimeText::Clock::now();
    std::string text = StoredTimeText::Format(now - std::chrono::seconds(90));
    std::optional<double> elapsed = StoredTimeText::SecondsSince(text, now);
    ASSERT_TRUE(elapsed);
    EXPECT_NEAR(*elapsed, 90.0, 1.0);
}

TEST(StoredTimeText, TextsThatDoNotParseGiveNoValue) {
    for (const char* bad : {"", "01/02/2024 오후 11:04:05", "13/02/2024 PM 11:04:05",
                            "02/30/2024 AM 10:00:00", "01/02/2024 PM 13:04:05", "01/02/2024 PM 00:04:05",
                            "1/2/2024 PM 11:04:05", "01/02/2024 pm 11:04:05", "01/02/2024 PM 11:04:60"})
        EXPECT_FALSE(StoredTimeText::Parse(bad).has_value()) << bad;
    EXPECT_TRUE(StoredTimeText::Parse("02/29/2024 AM 10:00:00").has_value());
}

// The clock counts nanoseconds in 64 bits (September 1677 to April 2262): stamps outside the whole years
// 1678 to 2261 are refused rather than turned into a point in time that overflows.
TEST(StoredTimeText, YearsOutsideTheClocksRangeAreRefused) {
    for (const char* far : {"12/31/0163 PM 11:59:59", "01/01/0000 AM 12:00:00", "09/21/1677 AM 01:00:00",
                            "12/31/1677 PM 11:59:59", "01/01/2262 AM 12:00:00", "04/12/2262 AM 01:00:00",
                            "06/15/2300 PM 02:00:00", "12/31/9999 PM 11:59:59"}) {
        EXPECT_FALSE(StoredTimeText::Parse(far).has_value()) << far;
        EXPECT_FALSE(StoredTimeText::ToTimePoint(far).has_value()) << far;
        EXPECT_FALSE(StoredTimeText::SecondsSince(far).has_value()) << far;
    }
    auto now = StoredTimeText::Clock::now();
    for (const char* edge : {"01/01/1678 AM 12:00:00", "12/31/2261 PM 11:59:59", "06/15/2250 PM 02:00:00"}) {
        std::optional<double> since = StoredTimeText::SecondsSince(edge, now);
        ASSERT_TRUE(since.has_value()) << edge;
        EXPECT_LT(std::fabs(*since), 600.0 * 365.25 * 86400) << edge;
    }
    // Whatever the current time, the difference does not overflow.
    std::optional<double> fromFirst =
        StoredTimeText::SecondsSince("01/01/1678 AM 12:00:00", StoredTimeText::Clock::time_point::max());
    ASSERT_TRUE(fromFirst.has_value());
    EXPECT_GT(*fromFirst, 0);
}

// The writer only makes texts the reader (and the server, which refuses what the game cannot read) takes
// back: a clock at any time the device can hold is written inside the range, at its nearest end when
// beyond it, and the server's check of a stored time says yes exactly when the reader does.
TEST(StoredTimeText, WriterReaderAndServerAgreeOnOneRange) {
    using Clock = StoredTimeText::Clock;
    for (Clock::time_point when : {Clock::time_point::min(), Clock::time_point::max(), Clock::time_point{},
                                   *StoredTimeText::ToTimePoint("06/15/2250 PM 02:00:00"), Clock::now()}) {
        const std::string text = StoredTimeText::Format(when);
        EXPECT_TRUE(StoredTimeText::Parse(text).has_value()) << text;
        EXPECT_TRUE(platform::UserTableSchema::IsTimeText(text)) << text;
    }
    EXPECT_EQ(StoredTimeText::Format(Clock::time_point::max()), "12/31/2261 PM 11:59:59");
    EXPECT_EQ(StoredTimeText::Format(Clock::time_point::min()), "01/01/1678 AM 12:00:00");
    for (const char* text : {"06/15/2026 PM 02:00:00", "02/29/2024 AM 10:00:00", "02/29/2100 AM 10:00:00",
                             "02/29/2000 AM 10:00:00", "04/31/2026 AM 10:00:00", "00/10/2026 AM 10:00:00",
                             "06/15/2026 PM 00:00:00", "06/15/2026 PM 13:00:00", "06/15/2026 PM 12:60:00",
                             "06/15/2026 PM 12:00:60", "06/15/0163 PM 02:00:00", "06/15/2300 PM 02:00:00",
                             "01/01/1678 AM 12:00:00", "12/31/2261 PM 11:59:59", "06/15/2026 XM 02:00:00",
                             "6/15/2026 PM 02:00:00"}) {
        EXPECT_EQ(platform::UserTableSchema::IsTimeText(text), StoredTimeText::Parse(text).has_value())
            << text;
    }
}
