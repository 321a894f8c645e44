#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, SliderClampsItsValueAndMovesItsFill) {
    Slider* s = UiFactory::CreateSlider(root, "Hp", {400, 40});
    int changes = 0;
    float last = -1;
    s->onValueChanged.AddListener([&](float v) {
        ++changes;
        last = v;
    });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-3, 0}, {nan, 0}, {1, 1}};
    for (const Case& c : cases) {
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected) << c.set;
    }
    EXPECT_EQ(changes, 4);  // every set but NaN (0 -> 0) changed the value
    EXPECT_FLOAT_EQ(last, 1);

    s->SetRange(10, 0);  // given backwards
    EXPECT_FLOAT_EQ(s->minValue(), 0);
    EXPECT_FLOAT_EQ(s->maxValue(), 10);
    s->SetValue(2.5f);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.25f);
    EXPECT_EQ(s->fillRect->anchorMax, Vec2(0.25f, 1));
    Step();
    ExpectRectNear(s->fillRect->GetWorldRect(), {160, 620, 100, 40});

    s->SetRange(5, 5);  // an empty range reads as 0
    EXPECT_FLOAT_EQ(s->value(), 5);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0);
}

TEST_F(WidgetTest, AGaugeIgnoresThePointerAndADraggableSliderFollowsIt) {
    Slider* gauge = UiFactory::CreateSlider(root, "Gauge", {400, 40});
    gauge->SetValue(0.5f);
    Drag({170, 640}, {540, 640});
    EXPECT_FLOAT_EQ(gauge->value(), 0.5f);

    Slider* bar = UiFactory::CreateSlider(root, "Bar", {400, 40}, Theme::accent, Theme::gaugeBack, true);
    Down({260, 640});
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
    MoveTo({460, 640});
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
    MoveTo({900, 640});  // past the end
    Up({900, 640});
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Toggle* t = UiFactory::CreateToggle(root, "Auto", {88, 88});
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap({360, 640});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->checkmark->activeSelf());
    t->SetIsOn(true);  // no change, no call
    t->Click();
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->checkmark->activeSelf());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ScrollPositionIsClampedAndHoldsUntilTheContentHasItsSize) {
    ScrollView* sv = UiFactory::CreateScrollView(root, "Stages", {400, 200}, false, 0);
    // Set before any layout: the content is still empty.
    sv->SetHorizontalNormalizedPosition(3);
    EXPECT_FLOAT_EQ(sv->horizontalNormalizedPosition(), 1);
    for (int i = 0; i < 6; ++i) UiFactory::CreateRect(&sv->content->transform(), "Slot", {200, 200});
    Step();
    // 1200 wide in a 400 viewport (x 160..560): the right end shows.
    EXPECT_FLOAT_EQ(sv->ScrollableExtent().x, 800);
    ExpectRectNear(sv->content->GetWorldRect(), {160 - 800, 540, 1200, 200});

    sv->SetHorizontalNormalizedPosition(0.5f);
    ExpectRectNear(sv->content->GetWorldRect(), {160 - 400, 540, 1200, 200});
    sv->SetHorizontalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(sv->horizontalNormalizedPosition(), 0);

    // Dragging left past the end stops at the end.
    Drag({500, 640}, {-500, 640}, 20);
    EXPECT_FLOAT_EQ(sv->horizontalNormalizedPosition(), 1);
    ExpectRectNear(sv->content->GetWorldRect(), {160 - 800, 540, 1200, 200});
}

TEST_F(WidgetTest, VerticalScrollOneIsTheTop) {
    ScrollView* sv = UiFactory::CreateScrollView(root, "List", {400, 300}, true, 0);
    for (int i = 0; i < 5; ++i) UiFactory::CreateRect(&sv->content->transform(), "Row", {400, 100});
    Step();
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 1);
    ExpectRectNear(sv->content->GetWorldRect(), {160, 490, 400, 500});
    sv->SetVerticalNormalizedPosition(0);
    ExpectRectNear(sv->content->GetWorldRect(), {160, 490 - 200, 400, 500});
    // Content shorter than the viewport stays at the top whatever the position.
    for (int i = 0; i < 3; ++i) sv->content->transform().GetChild(i)->gameObject()->SetActive(false);
    Step();
    ExpectRectNear(sv->content->GetWorldRect(), {160, 490, 400, 200});
}

TEST_F(WidgetTest, JoystickAxesFollowTheDragAndTheKeys) {
    Joystick* j = UiFactory::CreateJoystick(root, "Stick", 200);  // centre (360, 640), radius 100
    Step();
    EXPECT_EQ(Joystick::GetAxis("Horizontal"), 0);

    Down({410, 640});
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), 0, 1e-4f);
    // Up the screen is positive; beyond the rim the stick stays at length 1.
    MoveTo({360, 340});
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), 1, 1e-4f);
    MoveTo({460, 540});
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), std::sqrt(0.5f), 1e-4f);
    ExpectRectNear(j->knob->GetWorldRect(),
                   {360 + 100 * std::sqrt(0.5f) - 42, 640 - 100 * std::sqrt(0.5f) - 42, 84, 84}, 1e-2f);
    // A key adds to the stick; the sum is clamped.
    Input::FeedKey("Left", true);
    Step();
    EXPECT_NEAR(Joystick::GetAxis("Horizontal"), std::sqrt(0.5f) - 1, 1e-4f);
    Up({460, 540});
    EXPECT_EQ(Joystick::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Joystick::GetAxis("Vertical"), 0);
    ExpectRectNear(j->knob->GetWorldRect(), {318, 598, 84, 84});
    Input::FeedKey("Left", false);
    Input::FeedKey("W", true);
    Input::FeedKey("D", true);
    Step();
    EXPECT_EQ(Joystick::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Joystick::GetAxis("Vertical"), 1);
    EXPECT_EQ(Joystick::GetAxis("Jump"), 0);
}

TEST_F(WidgetTest, HidingTheStickMidDragZeroesIt) {
    Joystick* j = UiFactory::CreateJoystick(root, "Stick", 200);
    Down({360, 740});
    EXPECT_NEAR(Joystick::GetAxis("Vertical"), -1, 1e-4f);
    j->gameObject()->SetActive(false);  // the pause hides the controller
    EXPECT_EQ(Joystick::GetAxis("Vertical"), 0);
    MoveTo({360, 540});
    j->gameObject()->SetActive(true);
    MoveTo({360, 560});
    EXPECT_EQ(Joystick::GetAxis("Vertical"), 0);  // that press was dropped
    Up({360, 560});
}

TEST_F(WidgetTest, ImageFillAmountStaysInRange) {
    Image* img = UiFactory::CreateImage(root, "Exp", {100, 20}, Theme::accent);
    img->fillMethod = FillMethod::Horizontal;
    const float cases[][2] = {{0.3f, 0.3f}, {1.7f, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto& c : cases) {
        img->SetFillAmount(c[0]);
        EXPECT_FLOAT_EQ(img->fillAmount(), c[1]);
    }
}

TEST_F(WidgetTest, LabelWrapsWordsWithinItsWidth) {
    Label* l = UiFactory::CreateLabel(root, "Tip", "", 30, Theme::text, Alignment::UpperLeft, {300, 200});
    l->text = "the fog closes in from every side, so keep moving towards the goal";
    const auto& lines = l->LayoutLines(300);
    if (MeasureText("fog", FontWeight::Regular, 30).x <= 0) GTEST_SKIP() << "no font files";
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(line.size.x, 300.5f);
        for (const auto& run : line.runs) joined += run.text;
        joined += ' ';
    }
    joined.pop_back();
    EXPECT_EQ(joined, l->text);

    // Explicit breaks always break; no wrapping keeps one line per break.
    l->text = "a\nb";
    EXPECT_EQ(l->LayoutLines(300).size(), 2u);
    l->wrap = false;
    l->text = "the fog closes in from every side, so keep moving towards the goal";
    EXPECT_EQ(l->LayoutLines(300).size(), 1u);
    // A word longer than the line is split between characters.
    l->wrap = true;
    l->text = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    const auto& split = l->LayoutLines(100);
    ASSERT_GT(split.size(), 1u);
    for (const auto& line : split) EXPECT_LE(line.size.x, 100.5f);
}

// Text too long for its rectangle: Shrink draws it smaller until it fits (never below minShrink),
// Ellipsis cuts it with "..." inside the width and keeps only the lines the height holds.
TEST_F(WidgetTest, OverflowingLabelsShrinkOrElide) {
    if (MeasureText("fog", FontWeight::Regular, 30).x <= 0) GTEST_SKIP() << "no font files";
    const std::string longText = "Clear without taking damage from any monster";
    auto shownWidth = [](const Label& l) {
        float w = 0;
        for (const auto& line : l.ShownLines()) w = std::max(w, line.size.x * l.FitScale());
        return w;
    };
    auto shownHeight = [](const Label& l) {
        float h = 0;
        for (const auto& line : l.ShownLines()) h += line.size.y * l.FitScale();
        return h;
    };
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapping" : "one line");
        Label* l = UiFactory::CreateLabel(root, "Mission", longText, 30, Theme::text, Alignment::MiddleLeft,
                                          {300, 40});
        l->wrap = wrap;
        // By default one line overflows; a wrapped text draws smaller until its lines fit the height.
        if (wrap) {
            EXPECT_LT(l->FitScale(), 1);
            EXPECT_TRUE(shownHeight(*l) <= 40.5f || l->ShownLines().size() == 1 ||
                        l->FitScale() == l->minShrink);
        } else {
            EXPECT_FLOAT_EQ(l->FitScale(), 1);
        }
        l->overflow = Label::Overflow::Shrink;
        l->minShrink = 0.1f;
        float f = l->FitScale();
        EXPECT_LT(f, 1);
        EXPECT_LE(shownWidth(*l), 300.5f);
        EXPECT_LE(shownHeight(*l), 40.5f);
        l->SetText(longText + " again");  // a changed text is fitted anew
        EXPECT_LE(l->FitScale(), f);
        EXPECT_LE(shownWidth(*l), 300.5f);
        // Never below the smallest scale allowed, even where the text then overflows.
        l->minShrink = 0.9f;
        l->SetText(longText);
        EXPECT_FLOAT_EQ(l->FitScale(), 0.9f);

        l->overflow = Label::Overflow::Ellipsis;
        l->SetText(longText);
        EXPECT_FLOAT_EQ(l->FitScale(), 1);
        auto lines = l->ShownLines();
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_FALSE(lines[0].runs.empty());
        EXPECT_LE(lines[0].size.x, 300.5f);
        std::string shown;
        for (const auto& run : lines[0].runs) shown += run.text;
        ASSERT_GE(shown.size(), 4u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        EXPECT_EQ(longText.rfind(shown.substr(0, shown.size() - 3), 0), 0u);

        // A text that fits is left as it is in both modes.
        l->SetText("Clear");
        auto fit = l->ShownLines();
        ASSERT_EQ(fit.size(), 1u);
        ASSERT_EQ(fit[0].runs.size(), 1u);
        EXPECT_EQ(fit[0].runs[0].text, "Clear");
        l->overflow = Label::Overflow::Shrink;
        EXPECT_FLOAT_EQ(l->FitScale(), 1);
    }
    // Elision cuts whole characters of a Korean text, never inside one.
    Label* ko = UiFactory::CreateLabel(root, "Ko", "광고를 보면 보상을 받을 수 있어요", 30, Theme::text,
                                       Alignment::MiddleCenter, {150, 40});
    ko->wrap = false;
    ko->overflow = Label::Overflow::Ellipsis;
    std::string shown;
    auto koLines = ko->ShownLines();
    ASSERT_EQ(koLines.size(), 1u);
    for (const auto& run : koLines[0].runs) shown += run.text;
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::string("광고를 보면 보상을 받을 수 있어요").rfind(shown.substr(0, shown.size() - 3), 0),
              0u);
    shown.resize(shown.size() - 3);
    ASSERT_FALSE(shown.empty());
    size_t i = 0;  // each UTF-8 sequence is whole
    while (i < shown.size()) {
        auto c = static_cast<unsigned char>(shown[i]);
        i += c < 0x80 ? 1 : (c >> 4) == 0xE ? 3 : (c >> 5) == 0x6 ? 2 : 4;
    }
    EXPECT_EQ(i, shown.size()) << shown;
}

// A word wider than a wrapping label's line ("In progress" on a narrow button) is drawn smaller, in every
// overflow mode, so that it stays whole instead of breaking as "progre / ss"; only below minShrink does it
// break between characters. A text that wraps onto more lines than the box holds ("Artifact Chest Bundle
// of 10" in a one-line box) is drawn smaller until it fits, while a short text stays at its size even in
// a box lower than its line.
TEST_F(WidgetTest, AWrappingLabelKeepsALongWordWholeByDrawingSmaller) {
    if (MeasureText("fog", FontWeight::Regular, 30).x <= 0) GTEST_SKIP() << "no font files";
    const float word = MeasureText("progress", FontWeight::Bold, 36).x;
    const float width = std::floor(word * 0.8f);
    auto shownWords = [](const Label& l) {
        std::vector<std::string> out;
        for (const auto& line : l.ShownLines()) {
            std::string text;
            for (const auto& run : line.runs) text += run.text;
            out.push_back(text);
        }
        return out;
    };
    for (auto mode : {Label::Overflow::Overflow, Label::Overflow::Shrink, Label::Overflow::Ellipsis}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Label* l = UiFactory::CreateLabel(root, "Button", "In progress", 36, Theme::text,
                                          Alignment::MiddleCenter, {width, 84});
        l->weight = FontWeight::Bold;
        l->overflow = mode;
        float f = l->FitScale();
        EXPECT_LT(f, 0.81f);
        EXPECT_GE(f, l->minShrink);
        for (const auto& line : l->ShownLines()) EXPECT_LE(line.size.x * f, width + 0.5f);
        std::vector<std::string> lines = shownWords(*l);
        EXPECT_TRUE(lines == std::vector<std::string>({"In progress"}) ||
                    lines == std::vector<std::string>({"In", "progress"}))
            << ::testing::PrintToString(lines);
        // Past the smallest size allowed the word is cut after all (broken, or elided in Ellipsis mode)
        // rather than leave the rectangle.
        l->minShrink = 0.95f;
        l->SetText("In progress ");
        EXPECT_FLOAT_EQ(l->FitScale(), 0.95f);
        for (const auto& line : l->ShownLines()) EXPECT_LE(line.size.x * 0.95f, width + 0.5f);
        for (const std::string& line : shownWords(*l)) EXPECT_EQ(line.find("progress"), std::string::npos);
    }

    const float line = MeasureText("Artifact Chest", FontWeight::Bold, 40).y;
    Label* name = UiFactory::CreateLabel(root, "Name", "Artifact Chest Bundle of 10", 40, Theme::text,
                                         Alignment::MiddleLeft, {280, std::floor(line * 1.2f)});
    name->weight = FontWeight::Bold;
    ASSERT_GT(name->LayoutLines(280).size(), 1u);
    float f = name->FitScale();
    EXPECT_LT(f, 1);
    float height = 0;
    for (const auto& l : name->ShownLines()) height += l.size.y * f;
    EXPECT_TRUE(height <= line * 1.2f + 0.5f || name->ShownLines().size() == 1) << height;
    name->SetText("Chest");
    name->rectTransform()->SetSize({280, line * 0.5f});
    EXPECT_FLOAT_EQ(name->FitScale(), 1);
}

}  // namespace
