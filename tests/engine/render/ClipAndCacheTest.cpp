// The renderer's state that lasts across draws: nested clips, and the kept rows of the UI's shapes,
// which must never be drawn again at a canvas mapping they were not cut for.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// What the output holds now, as ARGB words row by row.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    uint32_t Rgb(int x, int y) const { return argb[static_cast<size_t>(y * w + x)] & 0xFFFFFFu; }
};

Pixels Read(Renderer& renderer) {
    Pixels p;
    SDL_Surface* s = renderer.CopyOutput();
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.argb.resize(static_cast<size_t>(p.w * p.h));
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.argb[static_cast<size_t>(y * p.w)],
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(p.w) * 4);
    SDL_FreeSurface(s);
    return p;
}

}  // namespace

// A scroll view inside a scroll view: the inner clip is cut to the outer one, a clip outside the one
// below it lets nothing through, and popping gives back the clip below.
TEST(RendererClip, NestedClipsIntersectAndPopBack) {
    Engine e;
    Renderer& renderer = e.Module<Renderer>();
    RendererOptions options;
    options.headless = true;
    ASSERT_TRUE(renderer.Open(options));
    e.Step(1.f / 60);
    const uint32_t background = Read(renderer).Rgb(5, 5);
    const Rect whole{0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight};

    renderer.PushClipRect({100, 100, 200, 200});  // outer: x 100..300, y 100..300
    renderer.PushClipRect({200, 200, 200, 200});  // inner reaches past it: only 200..300 is left
    renderer.FillRect(whole, Color::FromRGB(0xFF0000));
    renderer.PushClipRect({500, 500, 50, 50});  // wholly outside the clip below it
    renderer.FillRect(whole, Color::FromRGB(0x00FF00));
    renderer.PopClipRect();
    renderer.PopClipRect();
    renderer.FillRoundedRect({0, 0, 150, 150}, 4, Color::FromRGB(0x0000FF));  // back inside the outer clip
    renderer.PopClipRect();
    Pixels p = Read(renderer);
    ASSERT_EQ(p.w, 720);

    struct Case {
        int x, y;
        uint32_t rgb;
        const char* what;
    };
    const Case cases[] = {
        {250, 250, 0xFF0000u, "inside both clips"},
        {350, 250, background, "inside the inner clip only"},
        {250, 350, background, "below the outer clip"},
        {350, 350, background, "inside the inner clip only, below the outer"},
        {520, 520, background, "the clip outside the one below it"},
        {120, 120, 0x0000FFu, "the outer clip again after the pop"},
        {50, 50, background, "outside every clip"},
        {290, 140, background, "in the outer clip, outside the panel"},
    };
    for (const Case& c : cases) EXPECT_EQ(p.Rgb(c.x, c.y), c.rgb) << c.what << " at " << c.x << ", " << c.y;
}

namespace {

// The one window the renderer opened: SDL counts window ids from 1, on over every window this process
// opened while video stayed up.
SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 65536; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// A frame holding one rounded panel (canvas x 100..400, y 200..360), read back.
Pixels PanelFrame(Engine& e, Renderer& renderer) {
    e.Step(1.f / 60);
    renderer.FillRoundedRect({100, 200, 300, 160}, 24, Color::FromRGB(0xFFCC00));
    return Read(renderer);
}

}  // namespace

// The kept rows of a shape are in output pixels: when the window is widened so that only the letterbox
// grows (same scale, the canvas further right), the panel is cut anew where the canvas now is, and the
// frame is the one a renderer that never saw the narrow window draws.
TEST(RendererShapeCache, AWiderWindowDrawsThePanelWhereTheCanvasNowIs) {
    Pixels fresh;
    {
        Engine e;
        Renderer& renderer = e.Module<Renderer>();
        RendererOptions options;
        options.windowWidth = 800;
        options.windowHeight = 640;
        ASSERT_TRUE(renderer.Open(options)) << SDL_GetError();
        fresh = PanelFrame(e, renderer);
        renderer.Close();
    }
    ASSERT_EQ(fresh.w, 800);

    Engine e;
    Renderer& renderer = e.Module<Renderer>();
    RendererOptions options;
    options.windowWidth = 720;  // the canvas at half size, 180 px from the left
    options.windowHeight = 640;
    ASSERT_TRUE(renderer.Open(options)) << SDL_GetError();
    PanelFrame(e, renderer);
    EXPECT_GE(renderer.shapeCacheSize(), 1u);  // the panel's rows are kept
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 800, 640);  // the same scale, 220 px from the left
    SDL_PumpEvents();
    ASSERT_EQ(renderer.OutputSize(), Vec2(800, 640));
    Pixels wider = PanelFrame(e, renderer);
    renderer.Close();
    ASSERT_EQ(wider.w, fresh.w);
    ASSERT_EQ(wider.h, fresh.h);
    // The panel spans output x 270..420 now; its rows from the narrow window spanned 230..380.
    EXPECT_EQ(wider.Rgb(400, 140), 0xFFCC00u);
    EXPECT_NE(wider.Rgb(240, 140), 0xFFCC00u);
    int differing = 0;
    for (size_t i = 0; i < fresh.argb.size(); ++i) differing += fresh.argb[i] != wider.argb[i];
    EXPECT_EQ(differing, 0);
}
