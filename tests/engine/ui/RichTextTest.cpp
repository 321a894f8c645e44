/*
 * Feeds tagged strings to the rich text parser and compares the styled runs it returns, one by
 * one, with a table of expected text, weight, size and colour. A second test checks what a label
 * makes of its own tagged text through its plain text and its runs. No engine or canvas is needed
 * for either.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

using namespace engine;

namespace {

constexpr Color kRed = Color::FromRGB(0xFF0000);
constexpr Color kGreen = Color::FromRGB(0x00FF0D);

struct RunExpect {
    const char* text;
    FontWeight weight;
    float size;
    Color color;
};

// An empty list of runs means that the input must yield no run at all, not one run with empty
// text.
struct ParseCase {
    const char* input;
    std::vector<RunExpect> runs;
};

TEST(RichText, ParsesIntoStyledRuns) {
    const Color w = Color::White();
    const auto R = FontWeight::Regular, B = FontWeight::Bold;
    // Each kind of style ends on its own: in the fourth case the closing colour tag brings back
    // white, while bold and size 20 stay until their own closing tags.
    const ParseCase cases[] = {
        {"plain", {{"plain", R, 32, w}}},
        {"130 <color=#00FF0D>(+29)</color>", {{"130 ", R, 32, w}, {"(+29)", R, 32, kGreen}}},
        {"<color=#FF000080>half</color>", {{"half", R, 32, kRed.WithAlpha(128 / 255.f)}}},
        {"a<b>b<size=20>c<color=#ff0000>d</color>e</size>f</b>g",
         {{"a", R, 32, w},
          {"b", B, 32, w},
          {"c", B, 20, w},
          {"d", B, 20, kRed},
          {"e", B, 20, w},
          {"f", B, 32, w},
          {"g", R, 32, w}}},
        // Closing tags end the latest tag of their kind even when crossed.
        {"<b>x<color=#FF0000>y</b>z</color>", {{"x", B, 32, w}, {"y", B, 32, kRed}, {"z", R, 32, kRed}}},
        // Unclosed tags run to the end.
        {"<size=40>big", {{"big", R, 40, w}}},
        // Not our tags, or malformed: kept as text.
        {"<i>x</i>", {{"<i>x</i>", R, 32, w}}},
        {"<color=red>x", {{"<color=red>x", R, 32, w}}},
        {"<color=#12345>x", {{"<color=#12345>x", R, 32, w}}},
        {"<size=-3>x</b>", {{"<size=-3>x</b>", R, 32, w}}},
        {"1 < 2 <b>ok</b>", {{"1 < 2 ", R, 32, w}, {"ok", B, 32, w}}},
        {"a <<b>b>", {{"a <", R, 32, w}, {"b>", B, 32, w}}},
        {"<b></b>", {}},
    };
    // Weight and colour are left at their defaults, which the table expects to be regular and
    // white.
    TextRun base;
    base.size = 32;
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<TextRun> runs = RichText::Parse(c.input, base);
        // The fatal check stops here on a mismatch, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].weight, c.runs[i].weight);
            EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
            EXPECT_EQ(runs[i].color, c.runs[i].color);
        }
    }
}

TEST(RichText, LabelsShowTheTextWithoutTags) {
    Label l;
    l.text = "100 <color=#FF0000>(-29)</color>";
    EXPECT_EQ(l.GetParsedText(), "100 (-29)");
    l.richText = false;
    EXPECT_EQ(l.GetParsedText(), l.text);
    // Bold text stays extra bold inside <b>.
    l.richText = true;
    l.weight = FontWeight::ExtraBold;
    l.text = "<b>x</b>";
    ASSERT_EQ(l.GetRuns().size(), 1u);
    EXPECT_EQ(l.GetRuns()[0].weight, FontWeight::ExtraBold);
}

}  // namespace
