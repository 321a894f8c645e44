// Small helpers shared by the UI tests: an engine with one canvas, and pointer gestures fed through
// Input the way the platform loop feeds them, one engine frame per event.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine::uitest {

constexpr float kDt = 1.f / 60;

class UiFixture : public ::testing::Test {
protected:
    Engine e;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* root = &canvas->transform();

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Step(kDt);
    }
    void Down(Vec2 p) {
        Input::FeedPointer(p, true);
        Step();
    }
    void Up(Vec2 p) {
        Input::FeedPointer(p, false);
        Step();
    }
    void MoveTo(Vec2 p) {
        Input::FeedPointerMove(p);
        Step();
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // A drag in small steps, pointer held from `from` to `to`, then released.
    void Drag(Vec2 from, Vec2 to, int steps = 10) {
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        Up(to);
    }
};

inline void ExpectRectNear(const Rect& a, const Rect& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.w, b.w, eps);
    EXPECT_NEAR(a.h, b.h, eps);
}

}  // namespace engine::uitest
