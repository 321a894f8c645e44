/*
 * Builds small screens on a 720 x 1280 canvas and compares what CheckLayout reports with the
 * expected problems, by number and mostly by kind and path. A test adds widgets, runs Step to
 * bring the screen up to date, then checks, often again after changing one setting. Positions are
 * offsets from the canvas centre (360, 640), with y growing downwards. Problems come in the order
 * the widgets were created, which the tests that read problems[1] rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class LayoutCheckTest : public UiFixture {
protected:
    // Looks at the whole canvas, so paths start with "Canvas/". It runs no frame itself; that is
    // left to the test.
    std::vector<LayoutProblem> Check(const LayoutCheckOptions& o = {}) {
        return CheckLayout(*canvas->gameObject(), o);
    }
};

using Kind = LayoutProblem::Kind;

TEST_F(LayoutCheckTest, AScreenThatFitsHasNoProblems) {
    UiFactory::CreateLabel(root, "Title", "Stage 1", 40, Theme::text, Alignment::MiddleCenter, {400, 80});
    UiFactory::CreateTextButton(root, "Play", "Play", {240, 100})
        ->GetComponent<RectTransform>()
        ->SetAnchoredPosition({0, 300});
    Label* longText = UiFactory::CreateLabel(root, "Long", "a text far too long for its little box", 40,
                                             Theme::text, Alignment::MiddleCenter, {120, 50});
    longText->overflow = Label::Overflow::Ellipsis;
    longText->rectTransform()->SetAnchoredPosition({0, -300});
    Step();
    std::vector<LayoutProblem> problems = Check();
    EXPECT_TRUE(problems.empty()) << DescribeProblems(problems);
}

TEST_F(LayoutCheckTest, ATextIsMeasuredAsItIsDrawn) {
    struct Case {
        const char* name;
        Label::Overflow overflow;
        bool wrap;
        // The floor for drawing a text smaller. In the same 160 x 60 box the wrapped text fits
        // with 0.5 but is stopped too early by 0.9.
        float minShrink;
        Vec2 box;
        bool fits;
    };
    const Case cases[] = {
        {"OverflowUnwrapped", Label::Overflow::Overflow, false, 0.5f, {160, 60}, false},
        // A wrapped text taller than its box draws smaller, down to its floor.
        {"OverflowWrappedShrinks", Label::Overflow::Overflow, true, 0.5f, {160, 60}, true},
        {"OverflowWrappedTooLow", Label::Overflow::Overflow, true, 0.9f, {160, 60}, false},
        {"OverflowWrappedTallEnough", Label::Overflow::Overflow, true, 0.5f, {400, 400}, true},
        {"ShrinkThatFits", Label::Overflow::Shrink, false, 0.1f, {160, 60}, true},
        {"ShrinkStoppedAtItsFloor", Label::Overflow::Shrink, false, 0.9f, {160, 60}, false},
        {"Ellipsis", Label::Overflow::Ellipsis, true, 0.5f, {160, 60}, true},
    };
    for (const Case& c : cases) {
        // Each case has its own holder, which is also the root handed to CheckLayout, so the path
        // begins with the case's name and not with Canvas.
        GameObject* holder = GameObject::Create(c.name, root);
        // Filling the canvas puts the label's centre at (360, 640), which the expected box relies
        // on: a 160 x 60 box has its corner at (280, 610).
        holder->AddComponent<RectTransform>()->Stretch();
        Label* l =
            UiFactory::CreateLabel(&holder->transform(), "Text", "Collect the gold before the fog closes in",
                                   32, Theme::text, Alignment::MiddleCenter, c.box);
        l->overflow = c.overflow;
        l->wrap = c.wrap;
        l->minShrink = c.minShrink;
        Step();
        std::vector<LayoutProblem> problems = CheckLayout(*holder);
        if (c.fits) {
            EXPECT_TRUE(problems.empty()) << c.name << "\n" << DescribeProblems(problems);
        } else {
            // ASSERT, not EXPECT, because problems[0] is read next and must exist.
            ASSERT_EQ(problems.size(), 1u) << c.name << "\n" << DescribeProblems(problems);
            EXPECT_EQ(problems[0].kind, Kind::TextDoesNotFit);
            EXPECT_EQ(problems[0].path, std::string(c.name) + "/Text");
            ExpectRectNear(problems[0].box, {360 - c.box.x / 2, 640 - c.box.y / 2, c.box.x, c.box.y});
        }
        holder->SetActive(false);
    }
}

TEST_F(LayoutCheckTest, AButtonMustBeTheOneAPressAtItsCentreReaches) {
    Button* play = UiFactory::CreateTextButton(root, "Play", "Play", {240, 100});
    // The button's own label does not cover it (it lets the press through to the button).
    Step();
    EXPECT_TRUE(Check().empty()) << DescribeProblems(Check());

    // A panel added later lies over it.
    Image* cover = UiFactory::CreatePanel(root, "Cover", {100, 100});
    // The 100 x 100 panel lies on the middle of the 240 x 100 button. 70 units on either side stay
    // free, yet the button counts as covered, since its centre is.
    Step();
    std::vector<LayoutProblem> problems = Check();
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].kind, Kind::ButtonCovered);
    EXPECT_EQ(problems[0].path, "Canvas/Play");
    EXPECT_NE(problems[0].what.find("Canvas/Cover"), std::string::npos) << problems[0].what;

    // A picture that does not catch the pointer lets it through; a button that cannot be used is not
    // asked to take presses; one whose picture catches nothing is reported.
    cover->raycastTarget = false;
    Step();
    EXPECT_TRUE(Check().empty()) << DescribeProblems(Check());
    play->GetComponent<Image>()->raycastTarget = false;
    Step();
    problems = Check();
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_NE(problems[0].what.find("nothing takes a press"), std::string::npos) << problems[0].what;
    // No Step follows: the check reads interactable when it runs.
    play->interactable = false;
    EXPECT_TRUE(Check().empty()) << DescribeProblems(Check());
}

// A backdrop with a Button must be pressable too, though its centre lies under the panel. It
// passes because the 600 x 900 panel leaves strips of 60 at the sides and 190 above and below.
TEST_F(LayoutCheckTest, ABackdropThatClosesItsPopupIsReachedAroundThePanel) {
    Image* backdrop = UiFactory::CreateBackdrop(root, "Backdrop");
    backdrop->gameObject()->AddComponent<Button>();
    Image* panel = UiFactory::CreatePanel(root, "Panel", {600, 900});
    Step();
    EXPECT_TRUE(Check().empty()) << DescribeProblems(Check());

    // A panel over all of it leaves the backdrop nowhere to be pressed.
    panel->rectTransform()->SetSize({720, 1280});
    Step();
    std::vector<LayoutProblem> problems = Check();
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].path, "Canvas/Backdrop");
}

TEST_F(LayoutCheckTest, NothingIsDrawnOutsideTheCanvasUnlessAMaskClipsIt) {
    Image* badge = UiFactory::CreateImage(root, "Badge", {100, 100}, Color::White());
    // The centre is at x 360 + 330 = 690, so the badge spans 640 to 740 and passes the edge at
    // 720.
    badge->rectTransform()->SetAnchoredPosition({330, 0});  // its right half beyond the right edge
    Label* note =
        UiFactory::CreateLabel(root, "Note", "Hi", 32, Theme::text, Alignment::MiddleLeft, {100, 60});
    // The centre is at y 640 - 660 = -20, so the box spans -50 to 10.
    note->rectTransform()->SetAnchoredPosition({0, -660});  // above the top
    Step();
    std::vector<LayoutProblem> problems = Check();
    ASSERT_EQ(problems.size(), 2u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].kind, Kind::OutsideCanvas);
    EXPECT_EQ(problems[0].path, "Canvas/Badge");
    EXPECT_EQ(problems[1].kind, Kind::OutsideCanvas);
    EXPECT_EQ(problems[1].path, "Canvas/Note");

    // What follows the world goes off the canvas with it.
    LayoutCheckOptions overTheField;
    overTheField.followsTheWorld = [](const GameObject& go) { return go.name == "Badge"; };
    problems = Check(overTheField);
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].path, "Canvas/Note");

    // The same picture inside a list's viewport is cut at the viewport's edge: nothing runs out.
    badge->gameObject()->SetActive(false);
    note->gameObject()->SetActive(false);
    ScrollView* list = UiFactory::CreateScrollView(root, "List", {600, 400});
    // Twelve rows of 100, starting at the viewport's top at y 440, reach beyond 1640, while the
    // canvas ends at 1280. Only the clipping keeps them from being reported.
    for (int i = 0; i < 12; ++i)
        UiFactory::CreateTextButton(&list->content->transform(), "Row" + std::to_string(i), "Row",
                                    {560, 100});
    Step();
    problems = Check();
    EXPECT_TRUE(problems.empty()) << DescribeProblems(problems);
}

// The long text would be reported wherever it is looked at, so an empty result shows that it was
// skipped: on an inactive object, in a group with alpha 0, on a disabled component and in rows
// clipped by a list.
TEST_F(LayoutCheckTest, WhatIsNotShownIsNotChecked) {
    const char* kLong = "a text far too long for its little box";
    Label* hidden =
        UiFactory::CreateLabel(root, "Hidden", kLong, 40, Theme::text, Alignment::MiddleCenter, {100, 40});
    hidden->gameObject()->SetActive(false);
    GameObject* faded = GameObject::Create("Faded", root);
    faded->AddComponent<RectTransform>()->Stretch();
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    UiFactory::CreateLabel(&faded->transform(), "Text", kLong, 40, Theme::text, Alignment::MiddleCenter,
                           {100, 40});
    Label* off =
        UiFactory::CreateLabel(root, "Off", kLong, 40, Theme::text, Alignment::MiddleCenter, {100, 40});
    off->SetEnabled(false);
    // A row of a list scrolled out of its view.
    ScrollView* list = UiFactory::CreateScrollView(root, "List", {600, 200});
    // Rows 0 and 1 are in view, so their text has to fit. With 16 between rows, row 2 begins at 2
    // x (90 + 16) = 212, just past the viewport's height of 200, so the long texts start out of
    // sight.
    for (int i = 0; i < 6; ++i)
        UiFactory::CreateLabel(&list->content->transform(), "Row" + std::to_string(i), i < 2 ? "Row" : kLong,
                               40, Theme::text, Alignment::MiddleCenter, {100, 90});
    Step();
    EXPECT_TRUE(Check().empty()) << DescribeProblems(Check());

    // The counter-check: shown again, the faded text is reported, so it was alpha that kept it
    // out. Hidden and Off are still skipped.
    faded->GetComponent<CanvasGroup>()->alpha = 1;
    std::vector<LayoutProblem> problems = Check();
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].path, "Canvas/Faded/Text");
}

// With default options neither Hangul nor a raw key is a problem; the checks on what a text says
// have to be switched on.
TEST_F(LayoutCheckTest, TheTextChecksLeavePlayerGivenNamesAlone) {
    UiFactory::CreateLabel(root, "Title", "\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80 1",
                           32);  // Korean
    Label* key = UiFactory::CreateLabel(root, "Key", "stage_title", 32);
    key->rectTransform()->SetAnchoredPosition({0, 100});
    Label* nick = UiFactory::CreateLabel(root, "Nickname", "\xEB\xB3\x84\xEB\xB9\x9B", 32);  // a Korean name
    nick->rectTransform()->SetAnchoredPosition({0, 200});
    Step();
    EXPECT_TRUE(Check().empty()) << DescribeProblems(Check());

    LayoutCheckOptions english;
    english.forbidHangul = true;
    // Returns what is wrong with a text, or an empty string when nothing is. The words end up in
    // the problem's description.
    english.textProblem = [](const std::string& text) {
        return text.find('_') != std::string::npos ? std::string("raw term key") : std::string();
    };
    // Nickname is Hangul as well, but marked as the player's text it is left out, so two problems
    // remain: Title and Key.
    english.playerText = [](const GameObject& go) { return go.name == "Nickname"; };
    std::vector<LayoutProblem> problems = Check(english);
    ASSERT_EQ(problems.size(), 2u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].kind, Kind::Hangul);
    EXPECT_EQ(problems[0].path, "Canvas/Title");
    EXPECT_EQ(problems[1].kind, Kind::BadText);
    EXPECT_EQ(problems[1].path, "Canvas/Key");
    EXPECT_NE(problems[1].Describe().find("raw term key"), std::string::npos);

    // A language's own name in a language choice is allowed.
    english.allowedHangul = {"\xEB\xB3\x84"};
    Label* language = UiFactory::CreateLabel(root, "Language", "\xEB\xB3\x84 / English", 32);
    language->rectTransform()->SetAnchoredPosition({0, 300});
    EXPECT_EQ(Check(english).size(), 2u) << DescribeProblems(Check(english));
    // One syllable more than the allowed one. An allowed name does not excuse other Hangul in the
    // same label, so the count rises from 2 to 3.
    language->SetText("\xEB\xB3\x84\xEB\xB9\x9B / English");
    EXPECT_EQ(Check(english).size(), 3u) << DescribeProblems(Check(english));

    // The accented letter and the star also take several bytes in UTF-8, so looking for non-ASCII
    // bytes would not be enough; the character itself decides.
    EXPECT_FALSE(ContainsHangul("Stage 1 - Forest"));
    EXPECT_FALSE(ContainsHangul("caf\xC3\xA9 \xE2\x98\x85"));  // Latin-1 and a star are not Hangul
    EXPECT_TRUE(ContainsHangul("\xE3\x84\xB1"));               // a compatibility letter
}

}  // namespace
