// The headless renderer's pixels: a fixed scene that uses every kind of fill (the ground layer over a
// background it only partly covers, circles, ellipses, rings, convex and turned shapes, a star, a
// translucent rectangle, the fog with its soft rim, shadowed panels opaque and translucent, bars and a
// dial, a clipped panel, text and a tinted image) is drawn and compared with the committed picture
// reference/frame.png, channel by channel within a small tolerance. After a deliberate change of how
// things are drawn, look at the new picture and then write it as the reference with
//
//   FOGRUNNER_WRITE_REFERENCE=1 build/dev/tests/engine_tests --gtest_filter='ReferenceFrame.*'
//
// The same scene also checks that the renderer's own blending gives SDL's bytes: replaying the frame's
// fills and copies through SDL must reproduce it exactly.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpanCanvas.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/TempDir.h"

using namespace engine;

namespace {

const std::string kReference = std::string(RENDER_REFERENCE_DIR) + "/frame.png";
constexpr int kTolerance = 3;  // per channel: rounding of other builds of the font and image libraries

class ReferenceFrame : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions options;
        options.headless = true;
        ASSERT_TRUE(renderer.Open(options));
        renderer.SetDataDir(dir.string());
        BuildScene();
    }

    SpriteRenderer* Add(const std::string& name, SpriteShape shape, uint32_t rgb, float alpha, Vec3 pos,
                        Vec2 size, int order, float rotation = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->transform().SetRotationZ(rotation);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = MakeShapeSprite(name, shape);
        sr->color = Color::FromRGB(rgb).WithAlpha(alpha);
        sr->size = size;
        sr->sortingOrder = order;
        return sr;
    }

    void BuildScene() {
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform().SetPosition({0.3f, -0.2f, -10});
        auto* camera = camObj->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 128 canvas units per world unit
        camera->backgroundColor = Color::FromRGB(0x1B2338);

        // Ground tiles of 2.5 x 2.1 with a darker seam: they span the canvas's width but not its height,
        // so the background shows above and below them.
        for (int y = -1; y <= 1; ++y)
            for (int x = -2; x <= 2; ++x) {
                Vec3 p{x * 2.5f, y * 2.1f, 0};
                Add("Seam", SpriteShape::Rect, 0x263247, 1, p, {2.5f, 2.1f}, -100);
                Add("Field", SpriteShape::Rect, (x + y) % 2 ? 0x2E3B52 : 0x314058, 1, p, {2.38f, 1.98f},
                    -100);
            }
        for (int i = 0; i < 7; ++i)
            Add("Pebble", SpriteShape::Circle, 0x34465E, 1, {-2.3f + 0.8f * i, 1.4f - 0.45f * (i % 3), 0},
                {0.11f + 0.03f * i, 0.11f + 0.03f * i}, -99);

        // Shapes: shadows, bodies, a ring, convex and turned shapes, a star, translucent pieces.
        Add("Shade", SpriteShape::Circle, 0x000000, 0.3f, {-1.2f, 0.55f, 0}, {0.9f, 0.28f}, 5);
        Add("Body", SpriteShape::Circle, 0x4FC3F7, 1, {-1.2f, 0.9f, 0}, {0.8f, 0.8f}, 10);
        auto ring = std::make_shared<Sprite>(*MakeShapeSprite("Ring", SpriteShape::Ring));
        ring->ringThickness = 0.3f;
        Add("Ring", SpriteShape::Ring, 0xFFD54F, 1, {0.6f, 1.2f, 0}, {0.7f, 0.7f}, 10)->sprite = ring;
        Add("Oval", SpriteShape::Circle, 0xE57373, 0.8f, {1.6f, -0.6f, 0}, {1.1f, 0.6f}, 10);
        Add("Tilted", SpriteShape::Rect, 0x81C784, 1, {-0.4f, -1.1f, 0}, {1.2f, 0.35f}, 10, 30);
        Add("Tri", SpriteShape::Triangle, 0xFFFFFF, 1, {0.3f, -0.2f, 0}, {0.4f, 0.5f}, 12)->flipY = true;
        Add("Gem", SpriteShape::Diamond, 0xB388FF, 1, {2.1f, 1.0f, 0}, {0.5f, 0.7f}, 12, 15);
        Add("Star", SpriteShape::Star, 0xFFC107, 1, {-2.2f, -0.5f, 0}, {0.7f, 0.7f}, 12);
        auto slab = std::make_shared<Sprite>(*MakeShapeSprite("Slab", SpriteShape::RoundedRect));
        slab->cornerRadius = 0.25f;
        Add("Slab", SpriteShape::RoundedRect, 0x90A4AE, 1, {1.0f, 2.2f, 0}, {0.9f, 0.5f}, 12)->sprite = slab;
        Add("Veil", SpriteShape::Rect, 0xFFFFFF, 0.2f, {-0.3f, 0.3f, 0}, {1.5f, 0.8f}, 20);
        Add("Dark", SpriteShape::Circle, 0x20242C, 1, {-2.0f, -3.4f, 0}, {0.9f, 0.9f}, 10);  // under the fog

        SpriteRenderer* fog = Add("Fog", SpriteShape::Rect, 0xFFFFFF, 1, {0, 0, 0}, {8, 8}, 60);
        fog->sharedMaterial = Material::Create("Fog", MaterialKind::Fog);
        fog->material()->SetFloat(Material::kFogRadius, 0.42f);
        fog->material()->SetColor(Material::kColor, Color(0.03f, 0.04f, 0.09f, 0.9f));
        fog->material()->SetFloat(Material::kEdgeWidth, 0.15f);

        // A 4 x 4 picture with a gradient and a transparent corner, for the image copy.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                px[y * (s->pitch / 4) + x] =
                    (x == 3 && y == 0) ? 0u : 0xFF000000u | (x * 60u << 16) | (y * 70u << 8) | 0xA0u;
        IMG_SavePNG(s, (dir / "picture.png").string().c_str());
        SDL_FreeSurface(s);
    }

    // The UI on top: panels with shadows, bars, a dial, a clipped panel, text and the picture.
    void DrawUi() {
        Shadow shadow;
        renderer.FillRoundedRect({30, 40, 300, 160}, 24, Color::FromRGB(0x1E293B), &shadow);
        renderer.FillRoundedRect({380, 40, 300, 160}, 24, Color::FromRGB(0x1E293B).WithAlpha(0.8f), &shadow);
        renderer.FillRoundedRect({40, 1020, 640, 200}, 30, Color::FromRGB(0x334155).WithAlpha(0.92f));
        auto rect = MakeShapeSprite("Bar", SpriteShape::Rect);
        renderer.DrawSprite(*rect, {60, 1060, 400, 30}, Color::FromRGB(0x2D3748));
        renderer.DrawSprite(*rect, {60, 1060, 400, 30}, Color::FromRGB(0xE53E3E), 0,
                            {FillMethod::Horizontal, 0.63f, 0, true});
        renderer.DrawSprite(*rect, {480, 1040, 24, 140}, Color::FromRGB(0xECC94B), 0,
                            {FillMethod::Vertical, 0.4f, 0, true});
        auto dial = MakeShapeSprite("Dial", SpriteShape::Circle);
        renderer.DrawSprite(*dial, {560, 1050, 90, 90}, Color::FromRGB(0x000000).WithAlpha(0.6f), 0,
                            {FillMethod::Radial360, 0.7f, 2, true});
        renderer.PushClipRect({500, 260, 150, 90});
        renderer.FillRoundedRect({460, 230, 220, 160}, 20, Color::FromRGB(0x38A169), &shadow);
        renderer.PopClipRect();
        renderer.DrawText("Stage 12 클리어", FontWeight::Bold, 40, Color::White(), {60, 90});
        TextRun runs[] = {{"Gold ", FontWeight::ExtraBold, 34, Color::FromRGB(0xFFD700)},
                          {"1,250", FontWeight::Regular, 44, Color::White()}};
        renderer.DrawTextRuns(runs, {410, 90});
        renderer.DrawSprite(*MakeImageSprite("Picture", "picture.png"), {80, 1110, 96, 96},
                            Color::FromRGB(0xFFFFFF).WithAlpha(0.9f));
        renderer.DrawSprite(*MakeImageSprite("Picture", "picture.png"), {220, 1110, 96, 96}, Color::White(),
                            20);
    }

    void DrawFrame() {
        e.Step(1.f / 60);
        DrawUi();
    }

    Engine e;
    Renderer& renderer = e.Module<Renderer>();
    TempDir temp{"reference_frame"};
    const std::filesystem::path& dir = temp.path();
};

}  // namespace

TEST_F(ReferenceFrame, MatchesTheCommittedPicture) {
    DrawFrame();
    if (std::getenv("FOGRUNNER_WRITE_REFERENCE")) {
        std::filesystem::create_directories(RENDER_REFERENCE_DIR);
        ASSERT_TRUE(renderer.SaveScreenshot(kReference));
        GTEST_SKIP() << "wrote " << kReference;
    }
    SDL_Surface* frame = renderer.CopyOutput();
    ASSERT_NE(frame, nullptr);
    SDL_Surface* raw = IMG_Load(kReference.c_str());
    ASSERT_NE(raw, nullptr) << kReference << ": " << IMG_GetError();
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(reference->w, frame->w);
    ASSERT_EQ(reference->h, frame->h);
    long off = 0;
    int worst = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < frame->h; ++y) {
        const auto* a = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
        const auto* b = static_cast<const uint8_t*>(reference->pixels) + y * reference->pitch;
        for (int x = 0; x < frame->w; ++x) {
            int d = 0;
            for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[4 * x + k]) - int(b[4 * x + k])));
            worst = std::max(worst, d);
            if (d > kTolerance && off++ == 0) firstX = x, firstY = y;
        }
    }
    SDL_FreeSurface(reference);
    if (off > 0) {
        std::string actual = (std::filesystem::temp_directory_path() / "frame-actual.png").string();
        IMG_SavePNG(frame, actual.c_str());
        ADD_FAILURE() << off << " pixels differ by more than " << kTolerance << " (worst " << worst
                      << ", first at " << firstX << "," << firstY << "); this frame: " << actual;
    }
    SDL_FreeSurface(frame);
}

TEST_F(ReferenceFrame, SdlReplayingTheFrameGivesTheSameBytes) {
    DrawLog log;
    renderer.SetDrawLog(&log);
    DrawFrame();
    renderer.SetDrawLog(nullptr);
    EXPECT_GT(log.BlendedPixels(), 0);
    EXPECT_GT(log.OpaquePixels(), 0);
    EXPECT_GT(log.CopyCount(), 0u);
    SDL_Surface* ours = renderer.CopyOutput();
    renderer.Replay(log);
    SDL_Surface* theirs = renderer.CopyOutput();
    EXPECT_EQ(DrawLog::MaxChannelDifference(ours, theirs), 0);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
}

// The UI's shapes are cut into rows once and drawn from the kept rows afterwards, and the world's
// opening layer and fog plan are worked out again only when what they depend on changed: a frame drawn
// again gives the bytes of the one before, and frames after a panel, a sprite under the fog and the fog
// itself moved give the bytes of a freshly opened renderer drawing the same.
TEST_F(ReferenceFrame, KeptRowsAndPlansGiveTheBytesOfDrawingAfresh) {
    DrawFrame();
    EXPECT_GT(renderer.shapeCacheSize(), 0u);
    SDL_Surface* first = renderer.CopyOutput();
    const size_t kept = renderer.shapeCacheSize();
    DrawFrame();
    EXPECT_EQ(renderer.shapeCacheSize(), kept);
    SDL_Surface* again = renderer.CopyOutput();
    EXPECT_EQ(DrawLog::MaxChannelDifference(first, again), 0);

    Shadow shadow;
    auto moved = [&] {
        e.Step(1.f / 60);
        renderer.FillRoundedRect({33, 47, 300, 160}, 24, Color::FromRGB(0x1E293B), &shadow);
        return renderer.CopyOutput();
    };
    SDL_Surface* cut = moved();
    EXPECT_EQ(renderer.shapeCacheSize(), kept + 1);
    SDL_Surface* kept2 = moved();
    EXPECT_EQ(DrawLog::MaxChannelDifference(cut, kept2), 0);

    auto afresh = [&] {
        renderer.Close();
        RendererOptions options;
        options.headless = true;
        EXPECT_TRUE(renderer.Open(options));
        renderer.SetDataDir(dir.string());
        return moved();
    };
    FindGameObject("Dark")->transform().SetPosition({-1.6f, -3.1f, 0});
    SDL_Surface* darkMoved = moved();
    SDL_Surface* darkFresh = afresh();
    EXPECT_EQ(DrawLog::MaxChannelDifference(darkMoved, darkFresh), 0);
    EXPECT_GT(DrawLog::MaxChannelDifference(kept2, darkMoved), 0);
    FindGameObject("Fog")->transform().SetPosition({0.2f, 0.1f, 0});
    SDL_Surface* fogMoved = moved();
    SDL_Surface* fogFresh = afresh();
    EXPECT_EQ(DrawLog::MaxChannelDifference(fogMoved, fogFresh), 0);
    EXPECT_GT(DrawLog::MaxChannelDifference(darkMoved, fogMoved), 0);
    for (SDL_Surface* s : {first, again, cut, kept2, darkMoved, darkFresh, fogMoved, fogFresh})
        SDL_FreeSurface(s);
}

// Our blend against SDL's blended fill, for every alpha, over destinations that cover every byte value
// in every channel (alpha included).
TEST(SpanCanvasBlend, MatchesSdlsBlendedFillForEveryAlpha) {
    auto make = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 256; ++x) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                uint32_t v = uint32_t(x), w = uint32_t(255 - x), m = uint32_t((x * 37 + y * 91) & 255);
                row[x] =
                    (y % 2 ? (w << 24) | (v << 16) | (m << 8) | w : (v << 24) | (m << 16) | (w << 8) | v);
            }
        return s;
    };
    const SDL_Color colours[] = {{255, 255, 255, 0}, {0, 0, 0, 0}, {8, 10, 23, 0}, {200, 17, 96, 0}};
    for (SDL_Color colour : colours) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            SDL_Color c = colour;
            c.a = static_cast<uint8_t>(alpha);
            SDL_Surface* theirs = make();
            SDL_Surface* ours = make();
            SDL_Renderer* sw = SDL_CreateSoftwareRenderer(theirs);
            ASSERT_NE(sw, nullptr);
            SDL_SetRenderDrawBlendMode(sw, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sw, c.r, c.g, c.b, c.a);
            SDL_Rect all{0, 0, 256, 4};
            SDL_RenderFillRect(sw, &all);
            SDL_RenderFlush(sw);
            SDL_DestroyRenderer(sw);
            SpanCanvas canvas;
            canvas.Attach(ours);
            canvas.FillRect(0, 0, 256, 2, c);  // whole rows, and single rows of odd lengths below
            canvas.FillSpan(2, 0, 3, c);
            canvas.FillSpan(2, 3, 256, c);
            canvas.FillSpan(3, 0, 255, c);
            canvas.FillSpan(3, 255, 256, c);
            EXPECT_EQ(DrawLog::MaxChannelDifference(ours, theirs), 0)
                << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << " alpha " << alpha;
            SDL_FreeSurface(theirs);
            SDL_FreeSurface(ours);
        }
    }
}

// Our blend of a line of text against SDL's copy of it as a blended texture: a white picture with every
// alpha over destinations that cover every byte value, unmodulated and under colour and alpha mods,
// placed partly outside the clip.
TEST(SpanCanvasBlend, MatchesSdlsCopyOfALineOfText) {
    SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(text->pixels) + y * text->pitch);
            row[x] = (uint32_t((x + y * 5) & 255) << 24) | 0xFFFFFFu;
        }
    auto make = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 80, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 300; ++x) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
                uint32_t v = uint32_t((x * 3 + y) & 255), w = 255 - v, m = uint32_t((x * 37 + y * 91) & 255);
                row[x] = (m << 24) | (v << 16) | (w << 8) | ((v * 7) & 255);
            }
        return s;
    };
    const SDL_Color mods[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {255, 215, 0, 255},
                              {18, 24, 40, 240},    {100, 200, 50, 1},    {0, 0, 0, 255}};
    const SDL_Rect clip{10, 5, 270, 60};
    for (SDL_Color mod : mods) {
        SDL_Surface* theirs = make();
        SDL_Surface* ours = make();
        SDL_Renderer* sw = SDL_CreateSoftwareRenderer(theirs);
        ASSERT_NE(sw, nullptr);
        SDL_Texture* t = SDL_CreateTextureFromSurface(sw, text);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(t, mod.a);
        SDL_RenderSetClipRect(sw, &clip);
        SDL_FRect dst{30, -3, 256, 64};
        SDL_RenderCopyF(sw, t, nullptr, &dst);
        SDL_RenderFlush(sw);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(sw);
        SpanCanvas canvas;
        canvas.Attach(ours);
        canvas.SetClip(clip);
        canvas.BlendImage(text, 30, -3, mod);
        EXPECT_EQ(DrawLog::MaxChannelDifference(ours, theirs), 0)
            << "mod " << int(mod.r) << "," << int(mod.g) << "," << int(mod.b) << "," << int(mod.a);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
    SDL_FreeSurface(text);
}
