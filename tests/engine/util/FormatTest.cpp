/*
 * Pins the text formatter to exact output strings: numbered holes, the number patterns inside
 * them, and the plain form of a number without a pattern. A hole that cannot be filled must come
 * back as written instead of throwing. Each table loop streams its input, so a failure names the
 * row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/util/Format.h"

using namespace engine;

TEST(Format, HolesAndBraces) {
    EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(Format("{1} before {0}", "a", "b"), "b before a");
    EXPECT_EQ(Format("{0}{0}", 7), "77");
    // Doubled braces become literal ones, so the first 0 is plain text and only the second is a
    // hole.
    EXPECT_EQ(Format("{{0}} is {0}", 5), "{0} is 5");
    EXPECT_EQ(Format("Lv.{0}", std::string("max")), "Lv.max");
    EXPECT_EQ(Format("no holes"), "no holes");
    EXPECT_EQ(Format("{0}", 2.5f), "2.5");
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", -12), "-12");
    EXPECT_EQ(Format("{0}", size_t{12}), "12");
}

TEST(Format, PatternTable) {
    struct Case {
        const char* pattern;
        FormatArg arg;
        const char* expected;
    };
    // Halves round away from zero: 0.125 as p0 is 12.5 and gives 13%, where rounding to even would
    // give 12%. A value that rounds to zero loses its minus sign, as -0.04 does in F1.
    const Case cases[] = {
        {"{0:p}", 0.125, "12.50%"},
        {"{0:P}", 0.5f, "50.00%"},
        {"{0:p}", 0, "0.00%"},
        {"{0:p}", 12.3456, "1,234.56%"},
        {"{0:p0}", 0.125, "13%"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:N0}", -1234.5, "-1,235"},
        {"{0:N}", 1, "1.00"},
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:F1}", 0.25, "0.3"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:D3}", 7, "007"},
        {"{0:D2}", -5, "-05"},
        {"{0:D1}", 123, "123"},
        {"{0:0.0}", 12.34, "12.3"},
        {"{0:0.0}", 10000.0, "10000.0"},
        {"{0:0.0}", 0.05, "0.1"},
        {"{0:0.#}", 12.0, "12"},
        {"{0:0.#}", 12.46, "12.5"},
        {"{0:#}", 0, ""},
        {"{0:#}", 41.6, "42"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:00}", 5, "05"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:F2}", "text", "text"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatArgs(c.pattern, {c.arg}), c.expected) << c.pattern;
}

TEST(Format, BadPatternsStayAsWrittenAndNeverThrow) {
    const char* bad[] = {"{0:Q}", "{0:N123}", "{0:F-1}", "{x}", "{}", "{-1}", "{0:0.0.0}", "{0:abc}"};
    for (const char* p : bad) EXPECT_EQ(Format(p, 1.5), p) << p;
    EXPECT_EQ(Format("{0:D3}", 1.5), "{0:D3}");  // D takes whole numbers only
    EXPECT_EQ(Format("{1}", 1), "{1}");          // no argument for the hole
    EXPECT_EQ(Format("{0", 1), "{0");
    EXPECT_EQ(Format("a } b", 1), "a } b");
    EXPECT_EQ(Format("{0}{", 1), "1{");
    EXPECT_EQ(Format("{{0}", 1), "{0}");
    // The index is larger than a 32-bit int can hold; it must count as a missing argument, not
    // wrap round to a valid one.
    EXPECT_EQ(Format("{9999999999}", 1), "{9999999999}");
    EXPECT_NO_THROW(Format("{0:p}{1:N2}{2}", std::nan(""), 1e300, -1e300));
}

TEST(Format, FloatToTextTable) {
    struct Case {
        double v;
        const char* expected;
    };
    // Seven significant digits are kept: 123456789 gives 123456800, and 0.1f, which widens to
    // about 0.100000001, gives 0.1.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {static_cast<double>(0.1f), "0.1"},
        {12.5, "12.5"},
        {1234567.8, "1234568"},
        {123456789, "123456800"},
        {100, "100"},
        {-3.25, "-3.25"},
        {0.000123456789, "0.0001234568"},
        {1.0 / 3, "0.3333333"},
        {2.0 / 3, "0.6666667"},
        {static_cast<double>(1.1f), "1.1"},
        {9999999.6, "10000000"},  // seven significant digits round up to the next power of ten
        {1e15, "1E+15"},
        {1.5e-20, "1.5E-20"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToText(c.v), c.expected) << c.v;
}

TEST(Format, FormatNumberFallsBackToPlainText) {
    EXPECT_EQ(FormatNumber(12.345, "0.0"), "12.3");
    EXPECT_EQ(FormatNumber(12.5, ""), "12.5");
    // Unlike a hole in Format, an unusable pattern here gives way to the number's plain text.
    EXPECT_EQ(FormatNumber(12.5, "zz"), "12.5");
    EXPECT_EQ(FormatNumber(1234, "N0"), "1,234");
}
