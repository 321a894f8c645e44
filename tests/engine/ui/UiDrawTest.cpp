/*
 * Draws real frames without a window and checks single pixels of the result. Each test builds its
 * canvases and calls Draw, which steps the engine once, saves a screenshot to a temporary file and
 * loads it into the shared surface that Rgb then reads. Rgb therefore shows the scene as of the
 * last Draw, and a later change needs another Draw to be seen. Pixel coordinates match canvas
 * units, 720 x 1280 with y down.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/TempDir.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// The headless frame after one step, read back as pixels.
class UiDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions options;
        options.headless = true;
        ASSERT_TRUE(renderer.Open(options));
    }
    void TearDown() override {
        if (surface) SDL_FreeSurface(surface);
    }
    void Draw() {
        e.Step(kDt);
        ASSERT_TRUE(renderer.SaveScreenshot(path));
        if (surface) SDL_FreeSurface(surface);
        SDL_Surface* raw = IMG_Load(path.c_str());
        ASSERT_NE(raw, nullptr);
        // Rgb reads each pixel as one 32-bit value, so the loaded image is brought to that layout
        // whatever format the file decodes to.
        surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(surface, nullptr);
    }
    uint32_t Rgb(int x, int y) const {
        // The pitch is in bytes and can exceed the width times four, so the row is found by bytes
        // before the cast.
        auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    Image* Fill(Transform* parent, Color c, Vec2 size, Vec2 pos = {}) {
        Image* img = UiFactory::CreateImage(parent, "Fill", size, c);
        img->rectTransform()->SetAnchoredPosition(pos);
        return img;
    }

    // Declaration order matters: renderer refers into the engine, and path is built from temp.
    Engine e;
    Renderer& renderer = e.Module<Renderer>();
    TempDir temp{"ui_draw"};
    std::string path = temp.File("frame.png");
    SDL_Surface* surface = nullptr;
};

TEST_F(UiDrawTest, CanvasesDrawInSortingOrderAndChildrenOverParents) {
    // The top canvas is created first, so drawing in creation order would leave red at the centre
    // and fail.
    Canvas* top = UiFactory::CreateCanvas("Top", 5);
    Canvas* bottom = UiFactory::CreateCanvas("Bottom", 0);
    Image* red = Fill(&bottom->transform(), Color::FromRGB(0xFF0000), {720, 1280});
    // Centred at (360, 940), it covers y 890..990, clear of the green square's 540..740.
    Fill(&red->transform(), Color::FromRGB(0x0000FF), {100, 100}, {0, 300});
    Fill(&top->transform(), Color::FromRGB(0x00FF00), {200, 200});
    Draw();
    EXPECT_EQ(Rgb(360, 640), 0x00FF00u);
    EXPECT_EQ(Rgb(10, 10), 0xFF0000u);
    EXPECT_EQ(Rgb(360, 940), 0x0000FFu);

    // A transparent group and an inactive object draw nothing.
    top->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    red->transform().GetChild(0)->gameObject()->SetActive(false);
    Draw();
    EXPECT_EQ(Rgb(360, 640), 0xFF0000u);
    EXPECT_EQ(Rgb(360, 940), 0xFF0000u);
}

TEST_F(UiDrawTest, ScrollContentIsClippedToTheViewport) {
    Canvas* c = UiFactory::CreateCanvas("Canvas");
    Fill(&c->transform(), Color::Black(), {720, 1280});
    ScrollView* sv = UiFactory::CreateScrollView(&c->transform(), "List", {400, 200}, true, 0);  // y 540..740
    for (int i = 0; i < 4; ++i) Fill(&sv->content->transform(), Color::FromRGB(0xFFFFFF), {400, 150});
    Draw();
    EXPECT_EQ(Rgb(360, 600), 0xFFFFFFu);
    EXPECT_EQ(Rgb(360, 760), 0x000000u);  // the second row continues below the viewport, unseen
    // The viewport spans x 160..560, so this point lies to its left.
    EXPECT_EQ(Rgb(100, 600), 0x000000u);
}

TEST_F(UiDrawTest, LabelsDrawTheirTextInsideTheirRect) {
    if (MeasureText("W", FontWeight::Bold, 40).x <= 0) GTEST_SKIP() << "no font files";
    Canvas* c = UiFactory::CreateCanvas("Canvas");
    Fill(&c->transform(), Color::Black(), {720, 1280});
    // Centred on the canvas, the rectangle covers x 60..660 and y 590..690, the bounds scanned
    // below.
    Label* l = UiFactory::CreateLabel(&c->transform(), "L", "WWWW", 60, Color::White(), Alignment::MiddleLeft,
                                      {600, 100});
    l->weight = FontWeight::Bold;
    Draw();
    // The background is black, so a sampled pixel that isn't zero belongs to the text.
    int lit = 0;
    for (int x = 60; x < 660; x += 2)
        for (int y = 590; y < 690; y += 2) lit += Rgb(x, y) != 0;
    EXPECT_GT(lit, 100);
    // Left-aligned: nothing lit in the right half of the rectangle.
    int right = 0;
    for (int x = 400; x < 660; x += 2)
        for (int y = 590; y < 690; y += 2) right += Rgb(x, y) != 0;
    EXPECT_EQ(right, 0);
}

}  // namespace
