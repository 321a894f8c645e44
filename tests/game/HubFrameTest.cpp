// The hub's real frame, drawn headless after its opening: every fill and line of text that the renderer
// makes itself must give the bytes of SDL drawing the same work (the frame's fills and copies replayed
// through SDL's own fills and copies), and a frame drawn again from the kept shape rows must give the
// same bytes as the one before it. Whatever the hub shows, this holds, so the art can change freely.
#include <gtest/gtest.h>

#include "engine/render/DrawLog.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "tests/game/GameHarness.h"

using namespace engine;

namespace {

void Draw(Engine& e) {
    Renderer& r = e.Module<Renderer>();
    r.Render();
    e.Module<UiRenderer>().Render();
    r.EndFrame();
}

}  // namespace

TEST(HubFrame, TheRenderersOwnPixelsAreSdlsAndComeBackTheSameFromTheKeptRows) {
    GameHarness game(false);
    game.Start([&game] {
        RendererOptions options;
        options.headless = true;
        ASSERT_TRUE(game.engine().Module<Renderer>().Open(options));
    });
    game.engine().LoadSceneNow(1);
    game.Frames(60 * 3);
    Renderer& r = game.engine().Module<Renderer>();
    ASSERT_TRUE(r.isOpen());

    DrawLog log;
    r.SetDrawLog(&log);
    Draw(game.engine());
    r.SetDrawLog(nullptr);
    EXPECT_GT(log.BlendedPixels(), 100000);
    EXPECT_GT(log.CopyCount(), 5u);  // the hub's texts
    EXPECT_GT(r.shapeCacheSize(), 10u);
    SDL_Surface* ours = r.CopyOutput();
    Draw(game.engine());
    SDL_Surface* again = r.CopyOutput();
    r.Replay(log);
    SDL_Surface* theirs = r.CopyOutput();
    EXPECT_EQ(DrawLog::MaxChannelDifference(ours, theirs), 0);
    EXPECT_EQ(DrawLog::MaxChannelDifference(ours, again), 0);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(again);
    SDL_FreeSurface(theirs);
    r.Close();
}
