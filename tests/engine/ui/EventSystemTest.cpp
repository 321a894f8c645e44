#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class EventSystemTest : public UiFixture {
protected:
    std::vector<std::string> clicks;

    Button* MakeButton(Transform* parent, const std::string& name, Vec2 size, Vec2 pos = {}) {
        Button* b = UiFactory::CreateTextButton(parent, name, name, size, Theme::confirm,
                                                [this, name] { clicks.push_back(name); });
        b->GetComponent<RectTransform>()->SetAnchoredPosition(pos);
        return b;
    }
};

TEST_F(EventSystemTest, TheTopmostUsableWidgetTakesTheClick) {
    Button* under = MakeButton(root, "under", {300, 300});
    Button* over = MakeButton(root, "over", {200, 200});  // later sibling: drawn on top
    Vec2 centre{360, 640};

    Tap(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"over"});

    // A button that cannot be used lets the pointer through to the one below.
    over->interactable = false;
    Tap(centre);
    over->interactable = true;
    over->gameObject()->SetActive(false);
    Tap(centre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under", "under"}));

    // Children lie over their parent; outside the top button the lower one still answers.
    over->gameObject()->SetActive(true);
    over->transform().SetParent(&under->transform());
    Tap(centre);
    Tap({360 - 140, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under", "under", "over", "under"}));
}

TEST_F(EventSystemTest, ABackdropSwallowsThePointerUnlessItsGroupLetsItThrough) {
    MakeButton(root, "hub", {300, 300});
    Image* backdrop = UiFactory::CreateBackdrop(root, "Backdrop");
    Tap({360, 640});
    EXPECT_TRUE(clicks.empty());

    auto* group = backdrop->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, std::vector<std::string>{"hub"});

    // A button whose component is switched off is a plain picture: it swallows the pointer.
    Button* slot = MakeButton(root, "slot", {100, 100});
    slot->SetEnabled(false);
    Tap({360, 640});
    slot->Click();
    EXPECT_EQ(clicks, std::vector<std::string>{"hub"});
}

TEST_F(EventSystemTest, CanvasesStackBySortingOrder) {
    Canvas* popupCanvas = UiFactory::CreateCanvas("Popups", 10);
    MakeButton(&popupCanvas->transform(), "popup", {200, 200});
    MakeButton(root, "screen", {300, 300});  // made later, but on the lower canvas
    Tap({360, 640});
    popupCanvas->sortingOrder = -1;
    Tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"popup", "screen"}));
}

TEST_F(EventSystemTest, ListenersRunInOrderAndOnlyWhileUsable) {
    Button* b = MakeButton(root, "b", {200, 200});
    b->onClick.AddListener([this] { clicks.push_back("second"); });
    int third = b->onClick.AddListener([this] { clicks.push_back("third"); });
    b->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "second", "third"}));

    clicks.clear();
    b->onClick.RemoveListener(third);
    b->interactable = false;
    b->Click();
    b->interactable = true;
    b->gameObject()->SetActive(false);
    b->Click();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    b->gameObject()->SetActive(true);
    b->Click();
    EXPECT_TRUE(clicks.empty());
    group->interactable = true;
    Tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"b", "second"}));
}

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameButton) {
    MakeButton(root, "left", {150, 150}, {-200, 0});
    MakeButton(root, "right", {150, 150}, {200, 0});
    Down({160, 640});
    Up({560, 640});
    EXPECT_TRUE(clicks.empty());
    // Sliding off and back onto the button before letting go still clicks.
    Down({160, 640});
    MoveTo({360, 640});
    Up({170, 640});
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
}

TEST_F(EventSystemTest, AListenerThatHidesItsPopupDoesNotClickWhatWasBelow) {
    MakeButton(root, "below", {300, 300});
    Image* popup = UiFactory::CreatePanel(root, "Popup", {400, 400});
    Button* close = MakeButton(&popup->transform(), "close", {200, 200});
    close->onClick.AddListener([popup] { popup->gameObject()->SetActive(false); });
    Tap({360, 640});
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(EventSystemTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    ScrollView* sv = UiFactory::CreateScrollView(root, "List", {400, 300});
    Transform* content = &sv->content->transform();
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(MakeButton(content, "row" + std::to_string(i), {400, 100}));
    Step();
    EXPECT_FLOAT_EQ(sv->ScrollableExtent().y, 10 * 100 + 9 * 16 - 300);

    // The viewport spans y 490..790; row 0 fills its top 100 units.
    Drag({360, 700}, {360, 500});
    EXPECT_TRUE(clicks.empty());
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1 - 200.f / 844, 1e-4f);
    ExpectRectNear(rows[0]->GetComponent<RectTransform>()->GetWorldRect(), {160, 290, 400, 100});

    // Row 0 now lies above the viewport: a tap there is clipped away and reaches nothing.
    Tap({360, 480});
    EXPECT_TRUE(clicks.empty());
    // A small wobble under the drag threshold is still a click.
    Down({360, 560});
    MoveTo({364, 564});
    Up({364, 564});
    EXPECT_EQ(clicks, std::vector<std::string>{"row2"});
}

TEST_F(EventSystemTest, TheWheelScrollsTheListUnderThePointerOnly) {
    ScrollView* sv = UiFactory::CreateScrollView(root, "List", {400, 300});
    for (int i = 0; i < 10; ++i) MakeButton(&sv->content->transform(), "row" + std::to_string(i), {400, 100});
    Step();
    // Away from the list the wheel moves nothing.
    MoveTo({40, 40});
    Input::FeedWheel(-2);
    Step();
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 1);
    // Over a row (a button inside the list) two notches down move the content by two steps.
    MoveTo({360, 640});
    Input::FeedWheel(-1);
    Input::FeedWheel(-1);
    Step();
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1 - 2 * sv->wheelStep / 844, 1e-4f);
    EXPECT_TRUE(clicks.empty());
    // Far up stops at the top.
    Input::FeedWheel(50);
    Step();
    EXPECT_FLOAT_EQ(sv->verticalNormalizedPosition(), 1);
}

TEST_F(EventSystemTest, RaycastReportsThePressAndDragHandlers) {
    ScrollView* sv = UiFactory::CreateScrollView(root, "List", {400, 300});
    Button* row = MakeButton(&sv->content->transform(), "row", {400, 100});
    Step();
    EventSystem::Hit hit = Engine::Current().Module<EventSystem>().Raycast({360, 540});
    EXPECT_EQ(hit.object, row->gameObject());
    EXPECT_EQ(hit.press, row);
    EXPECT_EQ(hit.drag, sv);
    EXPECT_EQ(Engine::Current().Module<EventSystem>().Raycast({10, 10}).object, nullptr);
}

}  // namespace
