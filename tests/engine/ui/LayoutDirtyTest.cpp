// The layout runs only in frames where something it reads has changed. These tests check both sides:
// a frame without such a change runs no pass, and every kind of change is laid out by the next frame
// (positions are read from the transforms, which only a layout pass or the game moves).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// A free panel with a badge anchored to its bottom-right corner, and a column (a vertical group) of
// three rows, the last one hidden, beside a scroll view.
struct Screen {
    RectTransform* panel;
    RectTransform* badge;
    RectTransform* column;
    VerticalLayoutGroup* group;
    RectTransform* rows[3];
    ScrollView* scroll;
};

Screen Build(Transform* root) {
    Screen s{};
    s.panel = UiFactory::CreateRect(root, "Panel", {400, 200});
    s.badge = UiFactory::CreateRect(&s.panel->transform(), "Badge", {20, 20});
    s.badge->SetAnchors({1, 1}, {1, 1});
    s.column = UiFactory::CreateRect(root, "Column", {300, 600});
    s.group = s.column->gameObject()->AddComponent<VerticalLayoutGroup>();
    s.group->spacing = 10;
    for (int i = 0; i < 3; ++i) s.rows[i] = UiFactory::CreateRect(&s.column->transform(), "Row", {300, 50});
    s.rows[2]->gameObject()->SetActive(false);
    s.scroll = UiFactory::CreateScrollView(root, "List", {300, 300});
    return s;
}

struct ChangeCase {
    const char* name;
    std::function<void(Screen&)> change;
    bool callsForLayout;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutDirty : public UiFixture, public testing::WithParamInterface<ChangeCase> {};

TEST_P(LayoutDirty, AFrameLaysOutOnlyAfterAChangeThatTheLayoutReads) {
    const ChangeCase& c = GetParam();
    Screen s = Build(root);
    Step(3);
    EventSystem* es = EventSystem::Current();
    ASSERT_NE(es, nullptr);
    uint64_t settled = es->layoutPasses();
    Step(5);
    EXPECT_EQ(es->layoutPasses(), settled) << "nothing changed: no pass";
    c.change(s);
    Step(2);  // a destroy takes effect at the end of the first
    EXPECT_EQ(es->layoutPasses() > settled, c.callsForLayout);
    Step(3);
    uint64_t after = es->layoutPasses();
    Step(3);
    EXPECT_EQ(es->layoutPasses(), after) << "the layout settles again";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutDirty,
    testing::Values(
        ChangeCase{"ASizeDelta",
                   [](Screen& s) {
                       s.panel->sizeDelta = {500, 200};
                   },
                   true},
        ChangeCase{"TheSameSizeDeltaAgain",
                   [](Screen& s) {
                       s.panel->sizeDelta = {400, 200};
                   },
                   false},
        ChangeCase{"AnAnchor",
                   [](Screen& s) {
                       s.badge->anchorMin = {0, 1};
                   },
                   true},
        ChangeCase{"APivot",
                   [](Screen& s) {
                       s.badge->pivot = {0, 0};
                   },
                   true},
        ChangeCase{"AFreeRectByItsAnchoredPosition",
                   [](Screen& s) {
                       s.panel->SetAnchoredPosition({5, 5});
                   },
                   false},
        ChangeCase{"AFreeRectByItsTransform",
                   [](Screen& s) {
                       s.panel->transform().SetLocalPosition({5, 5, 0});
                   },
                   false},
        ChangeCase{"AFreeRectScaled",
                   [](Screen& s) {
                       s.panel->transform().SetLocalScale({0.5f, 0.5f, 1});
                   },
                   false},
        ChangeCase{"ARowOfTheGroupMoved",
                   [](Screen& s) {
                       s.rows[0]->SetAnchoredPosition({0, 0});
                   },
                   true},
        ChangeCase{"ARowShown", [](Screen& s) { s.rows[2]->gameObject()->SetActive(true); }, true},
        ChangeCase{"ARowAdded",
                   [](Screen& s) {
                       UiFactory::CreateRect(&s.column->transform(), "Extra", {300, 50});
                   },
                   true},
        ChangeCase{"RowsReordered", [](Screen& s) { s.rows[1]->transform().SetAsFirstSibling(); }, true},
        ChangeCase{"ARowDestroyed", [](Screen& s) { Destroy(s.rows[0]->gameObject()); }, true},
        ChangeCase{"TheBadgeMovedToTheColumn",
                   [](Screen& s) { s.badge->transform().SetParent(&s.column->transform()); }, true},
        ChangeCase{"TheGroupsSpacing", [](Screen& s) { s.group->spacing = 20; }, true},
        ChangeCase{"TheGroupSwitchedOff", [](Screen& s) { s.group->SetEnabled(false); }, true},
        ChangeCase{"TheScrollDirection", [](Screen& s) { s.scroll->horizontal = true; }, true},
        ChangeCase{"TheScrollContentScaled",
                   [](Screen& s) {
                       s.scroll->content->transform().SetLocalScale({2, 2, 1});
                   },
                   true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

class LayoutFollows : public UiFixture {};

TEST_F(LayoutFollows, ChildrenOfAResizedOrMovedParentByTheNextFrame) {
    Screen s = Build(root);
    Step();
    // The panel is centred on the canvas: its corner, where the badge is centred, at (560, 740).
    EXPECT_EQ(s.badge->transform().position().xy(), Vec2(560, 740));
    s.panel->sizeDelta = {600, 400};
    Step();
    EXPECT_EQ(s.badge->transform().position().xy(), Vec2(660, 840));
    s.panel->SetAnchoredPosition({-100, 0});
    Step();
    EXPECT_EQ(s.badge->transform().position().xy(), Vec2(560, 840));

    // Moved to the canvas itself, the badge keeps its anchors in its new parent.
    s.badge->transform().SetParent(root);
    Step();
    EXPECT_EQ(s.badge->transform().position().xy(), Vec2(720, 1280));
}

TEST_F(LayoutFollows, AMoveFromOutsideCountsFromWhereTheParentWasThen) {
    Screen s = Build(root);
    Step(3);
    // A tween puts the badge 50 units in from the corner; later the panel grows by 200.
    s.badge->transform().SetLocalPosition({150, 50, 0});
    Step();
    s.panel->sizeDelta = {600, 200};
    Step();
    EXPECT_EQ(s.badge->transform().localPosition().xy(), Vec2(250, 50))
        << "the badge keeps its place relative to the corner it is anchored to";
}

TEST_F(LayoutFollows, AGroupPutsBackARowThatWasMovedAndPlacesNewOnes) {
    Screen s = Build(root);
    Step();
    Vec2 first = s.rows[0]->transform().localPosition().xy();
    Vec2 second = s.rows[1]->transform().localPosition().xy();
    Step(3);
    s.rows[0]->transform().SetLocalPosition({999, 999, 0});
    Step();
    EXPECT_EQ(s.rows[0]->transform().localPosition().xy(), first);
    s.rows[0]->SetAnchoredPosition({999, 999});
    Step();
    EXPECT_EQ(s.rows[0]->transform().localPosition().xy(), first);

    s.rows[1]->transform().SetAsFirstSibling();
    Step();
    EXPECT_EQ(s.rows[1]->transform().localPosition().xy(), first);
    EXPECT_EQ(s.rows[0]->transform().localPosition().xy(), second);

    s.rows[2]->gameObject()->SetActive(true);
    s.group->spacing = 0;
    Step();
    EXPECT_EQ(s.rows[2]->transform().localPosition().y - s.rows[0]->transform().localPosition().y, 50);
}

}  // namespace
