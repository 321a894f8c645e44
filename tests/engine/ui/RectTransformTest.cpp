#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class RectTransformTest : public UiFixture {};

struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // canvas units
};

// The parent is a 400 x 200 rectangle whose top-left corner is at (100, 300).
TEST_F(RectTransformTest, WorldRectFollowsAnchorsPivotAndSize) {
    RectTransform* parent = UiFactory::CreateRect(root, "Parent", {400, 200});
    parent->SetAnchors({0, 0}, {0, 0});
    parent->pivot = {0, 0};
    parent->SetAnchoredPosition({100, 300});

    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {110, 320, 50, 50}},
        {"bottom-right corner, pivot bottom-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {40, 30},
         {455, 465, 40, 30}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 320, 380, 160}},
        {"stretched across, fixed height at the top",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 0},
         {0, 60},
         {100, 300, 400, 60}},
        {"right half, moved", {0.5f, 0}, {1, 1}, {0, 0}, {10, 0}, {0, 0}, {310, 300, 200, 200}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* child = UiFactory::CreateRect(&parent->transform(), c.what, {0, 0});
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->sizeDelta = c.sizeDelta;
        child->SetAnchoredPosition(c.anchoredPosition);
        ExpectRectNear(child->GetWorldRect(), c.expected);
        EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, CanvasFillsTheReferenceSize) {
    ExpectRectNear(canvas->rectTransform()->GetWorldRect(), {0, 0, 720, 1280});
}

TEST_F(RectTransformTest, ScaleAndParentResizeCarryDownTheTree) {
    RectTransform* popup = UiFactory::CreateRect(root, "Popup", {400, 400});  // centred at (360, 640)
    RectTransform* button = UiFactory::CreateRect(&popup->transform(), "Button", {100, 100});
    button->SetAnchors({1, 1}, {1, 1});
    button->pivot = {1, 1};
    ExpectRectNear(button->GetWorldRect(), {460, 740, 100, 100});

    // A popup scaling in shrinks its children about its pivot.
    popup->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRectNear(button->GetWorldRect(), {410, 690, 50, 50});

    // Growing the parent moves a child anchored to its corner.
    popup->transform().SetLocalScale({1, 1, 1});
    popup->sizeDelta = {600, 400};
    ExpectRectNear(button->GetWorldRect(), {560, 740, 100, 100});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectAndBack) {
    RectTransform* r = UiFactory::CreateRect(root, "R", {100, 100});
    r->SetAnchors({0, 0}, {0, 0});  // anchor at the canvas's top-left corner
    r->SetAnchoredPosition({200, 300});
    // The canvas's pivot is its centre, so the local position is relative to (360, 640).
    EXPECT_EQ(r->transform().localPosition().xy(), Vec2(-160, -340));
    EXPECT_EQ(r->transform().position().xy(), Vec2(200, 300));

    // A tween or a damage number writes the transform; the anchored position follows.
    r->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(r->anchoredPosition(), Vec2(360, 640));
    ExpectRectNear(r->GetWorldRect(), {310, 590, 100, 100});
}

TEST_F(RectTransformTest, OffsetsAndSizeKeepTheAnchors) {
    RectTransform* parent = UiFactory::CreateRect(root, "Parent", {400, 200});
    RectTransform* r = UiFactory::CreateRect(&parent->transform(), "R", {0, 0});
    r->Stretch(10, 20, 30, 40);
    EXPECT_EQ(r->size(), Vec2(360, 140));
    EXPECT_EQ(r->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vec2(-30, -40));
    r->SetSize({100, 100});
    EXPECT_EQ(r->size(), Vec2(100, 100));
    EXPECT_EQ(r->anchorMin, Vec2(0, 0));
    EXPECT_EQ(r->anchorMax, Vec2(1, 1));
}

TEST_F(RectTransformTest, CanvasAndLocalPointsConvertBothWays) {
    RectTransform* area = UiFactory::CreateRect(root, "Area", {300, 200}, {100, -200});  // centre (460, 440)
    area->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(area->CanvasToLocalPoint({460, 440}), Vec2(0, 0));
    EXPECT_EQ(area->CanvasToLocalPoint({500, 420}), Vec2(20, -10));
    const Vec2 points[] = {{0, 0}, {13.5f, -7.25f}, {720, 1280}, {-40, 900}};
    for (Vec2 p : points) {
        Vec2 back = area->LocalToCanvasPoint(area->CanvasToLocalPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    EXPECT_TRUE(area->ContainsCanvasPoint({460 + 299, 440}));
    EXPECT_FALSE(area->ContainsCanvasPoint({460 + 301, 440}));

    // Screen points have their origin at the bottom left, y up.
    Vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(
        area, Camera::CanvasToScreenPoint({500, 420}), &local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, -10, 1e-3f);
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, &local));
}

TEST_F(RectTransformTest, ARectScaledToNothingHoldsNoPoint) {
    RectTransform* r = UiFactory::CreateRect(root, "R", {200, 200});
    r->transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(r->ContainsCanvasPoint({360, 640}));
}

// A turn of a rectangle is counter-clockwise as seen, as the renderer turns its shape and as a turn reads in
// the world: what sits above a rectangle turned by 90 degrees moves to its left, and its +x points up the
// screen. Its point conversions, hit test and bounding box turn the same way.
TEST_F(RectTransformTest, ATurnedRectangleTakesItsChildrenCounterClockwiseAsSeen) {
    RectTransform* parent = UiFactory::CreateRect(root, "Parent", {100, 40});  // centre (360, 640)
    RectTransform* child = UiFactory::CreateRect(&parent->transform(), "Child", {10, 10}, {0, -30});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    Vec2 c = child->LocalToCanvasPoint({0, 0});
    EXPECT_NEAR(c.x, 330, 1e-3f);
    EXPECT_NEAR(c.y, 640, 1e-3f);
    Vec3 right = parent->transform().right();
    EXPECT_NEAR(right.x, 0, 1e-5f);
    EXPECT_NEAR(right.y, -1, 1e-5f);
    Vec2 back = parent->CanvasToLocalPoint(c);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, -30, 1e-3f);
    // The wide rectangle stands upright: 40 wide and 100 high.
    Rect box = parent->GetWorldRect();
    EXPECT_NEAR(box.w, 40, 1e-3f);
    EXPECT_NEAR(box.h, 100, 1e-3f);
    EXPECT_TRUE(parent->ContainsCanvasPoint({360, 640 - 45}));
    EXPECT_FALSE(parent->ContainsCanvasPoint({360 + 45, 640}));
}

}  // namespace
