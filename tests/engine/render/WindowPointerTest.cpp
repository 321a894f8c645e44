#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SdlEvents.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace engine {
static void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace {

// Feeds a press and then a move of the mouse at window pixels and returns where the frame saw the pointer
// after each, in canvas units.
std::pair<Vec2, Vec2> PressAndMove(Engine& e, Vec2 press, Vec2 move) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = static_cast<int>(press.x);
    down.button.y = static_cast<int>(press.y);
    EXPECT_TRUE(SdlEvents::Feed(e, down));
    e.Step(1.f / 60);
    EXPECT_TRUE(Input::GetPointerDown());
    Vec2 pressed = Input::pointerPosition();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<int>(move.x);
    motion.motion.y = static_cast<int>(move.y);
    EXPECT_TRUE(SdlEvents::Feed(e, motion));
    e.Step(1.f / 60);
    return {pressed, Input::pointerPosition()};
}

}  // namespace

// The window's mouse events reach Input in canvas units: in a window wider than the portrait canvas,
// the canvas is scaled to the window's height and centred, so a click lands on the canvas point drawn
// under it. With no window (the tests, a headless run) the pixels are taken as canvas units.
TEST(WindowPointer, ClicksLandOnTheCanvasPointDrawnUnderThem) {
    {
        Engine e;
        auto [pressed, moved] = PressAndMove(e, {100, 200}, {300, 400});
        EXPECT_EQ(pressed, Vec2(100, 200));
        EXPECT_EQ(moved, Vec2(300, 400));
    }
    {
        Engine e;
        RendererOptions options;
        options.windowWidth = 720;  // the canvas (720 x 1280) shows at half size, 180 px from the left
        options.windowHeight = 640;
        ASSERT_TRUE(e.Module<Renderer>().Open(options)) << SDL_GetError();
        ASSERT_EQ(e.Module<Renderer>().OutputSize(), Vec2(720, 640));
        auto [pressed, moved] = PressAndMove(e, {180 + 100, 320}, {540, 0});
        EXPECT_EQ(pressed, Vec2(200, 640));
        EXPECT_EQ(moved, Vec2(720, 0));
        e.Module<Renderer>().Close();
    }
}
