/*
 * Draws small scenes with a headless renderer, saves each frame as a PNG and reads single pixels
 * back to check them. The fixture opens the renderer and sets up a camera. A test then adds
 * sprites, calls Step to draw the world, may draw straight onto the canvas after that, and takes
 * the picture last. Probe points are worked out by hand from the camera's scale, so changing the
 * canvas size, the camera or a sprite's size moves the expected pixels. The last test runs an
 * engine whose renderer is not opened.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Log.h"
#include "tests/TempDir.h"

using namespace engine;

namespace {

// A saved frame read back from its PNG.
class Shot {
public:
    // A file that can't be loaded leaves surface_ null, which ok() reports. The other accessors
    // use the surface unchecked, so they need a loaded picture. Converting to ARGB8888 lets Rgb
    // read each pixel as one 32-bit value, whatever format the PNG loaded as.
    explicit Shot(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Rows are found through pitch, which counts bytes and may be more than width * 4. The mask
    // drops alpha, so expected colours are written as plain 0xRRGGBB. x and y must lie inside the
    // picture.
    uint32_t Rgb(int x, int y) const {
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    // The plain sum of the three channels: 0 for black, 765 for white, and 64 for the fixture's
    // background 0x000040.
    int Brightness(int x, int y) const {
        uint32_t c = Rgb(x, y);
        return static_cast<int>(((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff));
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// With the camera at the origin, world (x, y) lands on canvas pixel (360 + 128x, 640 - 128y),
// because world y points up and canvas y down. World (2, 3), for example, is pixel (616, 256). The
// tests below write their probes as such sums.
class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions options;
        options.headless = true;
        // A fatal failure in SetUp makes googletest skip the test body, so no test draws with a
        // renderer that failed to open.
        ASSERT_TRUE(renderer.Open(options));
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform().SetPosition({0, 0, -10});
        camera = camObj->AddComponent<Camera>();
        // This is half the visible height in world units: 1280 / (2 * 5) = 128.
        camera->orthographicSize = 5;  // 128 canvas units per world unit
        camera->backgroundColor = Color::FromRGB(0x000040);
    }

    SpriteRenderer* AddSprite(const std::string& name, SpriteShape shape, Color color, Vec3 pos, Vec2 size,
                              int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = MakeShapeSprite(name, shape);
        sr->color = color;
        sr->size = size;
        sr->sortingOrder = order;
        return sr;
    }
    // Saves what has been drawn so far, so call it after Step and after any direct drawing. A
    // failed save is recorded but doesn't stop the test.
    std::string Frame(const std::string& name) {
        std::string path = (dir / name).string();
        EXPECT_TRUE(renderer.SaveScreenshot(path));
        return path;
    }

    // Members are built in this order: renderer refers to a module of e, and dir to the path held
    // by temp, so each must stay below what it refers to.
    Engine e;
    Renderer& renderer = e.Module<Renderer>();
    Camera* camera = nullptr;
    TempDir temp{"render_test"};
    const std::filesystem::path& dir = temp.path();
};

}  // namespace

TEST_F(HeadlessRender, SpritesLandWhereTheCameraPutsThemInSortingOrder) {
    EXPECT_EQ(Renderer::Active(), &renderer);
    // Blue is created first but sorts above red; green sits to the upper right.
    AddSprite("Blue", SpriteShape::Rect, Color::FromRGB(0x0000FF), {0, 0, 0}, {0.5f, 0.5f}, 5);
    AddSprite("Red", SpriteShape::Rect, Color::FromRGB(0xFF0000), {0, 0, 0}, {1, 1}, 0);
    AddSprite("Green", SpriteShape::Circle, Color::FromRGB(0x00FF00), {2, 3, 0}, {0.5f, 0.5f});
    // If it were drawn, it would cover pixel (104, 1024), which is probed below for the background
    // colour.
    AddSprite("Hidden", SpriteShape::Rect, Color::FromRGB(0xFFFFFF), {-2, -3, 0}, {1, 1})
        ->gameObject()
        ->SetActive(false);
    e.Step(1.f / 60);
    Shot shot(Frame("sprites.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    EXPECT_EQ(shot.Rgb(360, 640), 0x0000FFu);       // blue on top
    EXPECT_EQ(shot.Rgb(360 + 50, 640), 0xFF0000u);  // red around it (blue reaches 32 units)
    EXPECT_EQ(shot.Rgb(360 + 70, 640), 0x000040u);  // background beyond red's 64 units
    EXPECT_EQ(shot.Rgb(360 + 256, 640 - 384), 0x00FF00u);
    EXPECT_EQ(shot.Rgb(360 - 256, 640 + 384), 0x000040u);  // inactive: not drawn

    // Equal sorting orders draw in creation order; moving the camera moves the picture.
    AddSprite("Yellow", SpriteShape::Rect, Color::FromRGB(0xFFFF00), {0, 0, 0}, {1, 1}, 0);
    // The camera goes one unit right, so the world's origin shifts 128 pixels left, to x = 232.
    // Yellow has red's order 0 but was made later, so it shows 50 pixels from there, while blue
    // with order 5 stays on top.
    camera->transform().SetPosition({1, 0, -10});
    e.Step(1.f / 60);
    Shot moved(Frame("moved.png"));
    EXPECT_EQ(moved.Rgb(360 - 128 + 50, 640), 0xFFFF00u);
    EXPECT_EQ(moved.Rgb(360 - 128, 640), 0x0000FFu);
}

// A shape's colour sits either on the renderer or in the sprite's tint. A later tween of the renderer's
// colour (here to cyan) replaces the first but is laid over the second: yellow x cyan draws green.
TEST_F(HeadlessRender, AShapesColourSitsOnTheRendererOrInTheSpritesTint) {
    using Where = SpriteRenderer::ShapeColor;
    const Color yellow = Color::FromRGB(0xFFFF00);
    struct Case {
        Where where;
        float x;
        uint32_t drawn;
    } cases[] = {{Where::Renderer, -2, 0x00FFFFu}, {Where::SpriteTint, 2, 0x00FF00u}};
    GameObject* parent = GameObject::Create("Parent");
    // Both children have the same yellow and differ only in where it is stored. They sit 256
    // pixels left and right of the centre, so one frame shows both results.
    for (const Case& c : cases) {
        SpriteRenderer* r = SpriteRenderer::AddShapeChild(*parent, "Shape", SpriteShape::Rect, yellow, {1, 1},
                                                          3, {c.x, 0, 0}, c.where);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->gameObject()->name, "Shape");
        EXPECT_EQ(r->transform().parent(), &parent->transform());
        EXPECT_EQ(r->sprite->name, "Shape");
        EXPECT_EQ(r->sortingOrder, 3);
        const bool tinted = c.where == Where::SpriteTint;
        // The side that doesn't hold the colour stays white, which changes nothing when the two
        // are multiplied.
        EXPECT_EQ(r->sprite->tint, tinted ? yellow : Color::White());
        EXPECT_EQ(r->color, tinted ? Color::White() : yellow);
        r->color = Color::FromRGB(0x00FFFF);
    }
    // On the object itself, the sprite named apart from it.
    GameObject* own = GameObject::Create("Own");
    SpriteRenderer* r = SpriteRenderer::AddShape(*own, "OwnShape", SpriteShape::Circle, yellow, {2, 2}, 1);
    EXPECT_EQ(own->GetComponent<SpriteRenderer>(), r);
    EXPECT_EQ(r->sprite->name, "OwnShape");
    EXPECT_EQ(r->color, yellow);
    EXPECT_EQ(r->sprite->tint, Color::White());
    // Switched off so that the frame shows only the two cases.
    own->SetActive(false);

    e.Step(1.f / 60);
    Shot shot(Frame("shape-colour.png"));
    ASSERT_TRUE(shot.ok());
    for (const Case& c : cases)
        EXPECT_EQ(shot.Rgb(360 + static_cast<int>(c.x * 128), 640), c.drawn) << static_cast<int>(c.where);
}

TEST_F(HeadlessRender, DestroyedRenderersStopDrawing) {
    SpriteRenderer* sr = AddSprite("Red", SpriteShape::Rect, Color::FromRGB(0xFF0000), {0, 0, 0}, {1, 1});
    e.Step(1.f / 60);
    // Two steps follow before the picture is taken, so the test doesn't require the sprite to be
    // gone by the very next frame.
    Destroy(sr->gameObject());
    e.Step(1.f / 60);
    e.Step(1.f / 60);
    Shot shot(Frame("gone.png"));
    EXPECT_EQ(shot.Rgb(360, 640), 0x000040u);
}

TEST_F(HeadlessRender, RotationScaleAndShapes) {
    // A 2 x 0.5 bar turned 90 degrees stands upright; a scaled parent scales the child.
    SpriteRenderer* bar = AddSprite("Bar", SpriteShape::Rect, Color::FromRGB(0xFF0000), {0, 0, 0}, {2, 0.5f});
    bar->transform().SetRotationZ(90);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetPosition({-2, 2, 0});
    SpriteRenderer* child =
        AddSprite("Child", SpriteShape::Diamond, Color::FromRGB(0x00FF00), {0, 0, 0}, {1, 1});
    // The local position is set after parenting, so zero means the parent's own place, world (-2,
    // 2), and not the origin where the child was made.
    child->transform().SetParent(&parent->transform());
    child->transform().SetLocalPosition({0, 0, 0});
    AddSprite("Star", SpriteShape::Star, Color::FromRGB(0xFFFFFF), {2, -2, 0}, {1, 1});
    AddSprite("Ring", SpriteShape::Ring, Color::FromRGB(0xFFFFFF), {2, 2, 0}, {1, 1});
    e.Step(1.f / 60);
    Shot shot(Frame("shapes.png"));
    EXPECT_EQ(shot.Rgb(360, 640 - 100), 0xFF0000u);  // upright bar reaches 128 units up
    EXPECT_EQ(shot.Rgb(360 + 60, 640), 0x000040u);   // but only 32 units sideways
    // The diamond is 256 units wide at world (-2, 2): its centre and a point 100 units left are green.
    EXPECT_EQ(shot.Rgb(360 - 256, 640 - 256), 0x00FF00u);
    EXPECT_EQ(shot.Rgb(360 - 256 - 100, 640 - 256), 0x00FF00u);
    // The diamond's half width is 128, so a point is inside while |dx| + |dy| stays under 128: 100
    // + 0 is in, 100 + 100 is out.
    EXPECT_EQ(shot.Rgb(360 - 256 - 100, 640 - 256 - 100), 0x000040u);  // outside the diamond's corner cut
    EXPECT_EQ(shot.Rgb(360 + 256, 640 + 256), 0xFFFFFFu);              // star centre
    EXPECT_EQ(shot.Rgb(360 + 256, 640 - 256), 0x000040u);              // ring hole
    // The ring's outer radius is 64 pixels, so 58 falls just inside its outer edge.
    EXPECT_EQ(shot.Rgb(360 + 256 + 58, 640 - 256), 0xFFFFFFu);         // ring band
}

TEST_F(HeadlessRender, FogDarkensOutsideItsRadius) {
    AddSprite("Ground", SpriteShape::Rect, Color::FromRGB(0xFFFFFF), {0, 0, 0}, {100, 100}, 0);
    SpriteRenderer* fog = AddSprite("Fog", SpriteShape::Rect, Color::White(), {0, 0, 0}, {4, 4}, 10);
    fog->sharedMaterial = Material::Create("Fog", MaterialKind::Fog);
    // The radius is a fraction of the sprite's size: 0.5 * 4 = 2 world units. material() returns
    // the same private copy on each call, so these settings add up on one material.
    fog->material()->SetFloat(Material::kFogRadius, 0.5f);  // 2 world units = 256 canvas units
    fog->material()->SetColor(Material::kColor, Color(0, 0, 0, 1));
    fog->material()->SetFloat(Material::kEdgeWidth, 0.1f);
    e.Step(1.f / 60);
    Shot shot(Frame("fog.png"));
    EXPECT_EQ(shot.Rgb(360, 640), 0xFFFFFFu);
    EXPECT_EQ(shot.Rgb(360 + 200, 640), 0xFFFFFFu);
    // The fog's 4 x 4 sprite spans only x 104 to 616 and y 384 to 896. This point and the two
    // corners lie outside it and must still be black, so fog covers the whole canvas and not just
    // its own rectangle.
    EXPECT_EQ(shot.Rgb(360 + 300, 640), 0x000000u);
    EXPECT_EQ(shot.Rgb(10, 10), 0x000000u);
    EXPECT_EQ(shot.Rgb(710, 1270), 0x000000u);
    int rim = shot.Brightness(360 + 243, 640);  // inside the soft rim: partly dark
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 765);

    // Radius 0 darkens everything.
    fog->material()->SetFloat(Material::kFogRadius, 0);
    e.Step(1.f / 60);
    Shot closed(Frame("fog0.png"));
    EXPECT_EQ(closed.Rgb(360, 640), 0x000000u);
}

TEST_F(HeadlessRender, MissingImageDrawsAPlaceholderOnce) {
    // Lines logged earlier would otherwise be counted below.
    Log::ClearLines();
    GameObject* go = GameObject::Create("Pic");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = MakeImageSprite("Pic", "no/such/picture.png");
    sr->size = {2, 2};
    e.Step(1.f / 60);
    e.Step(1.f / 60);
    Shot shot(Frame("missing.png"));
    bool magenta = false;
    // Scans a row 60 pixels above the centre, inside the sprite's 256 pixel square. One magenta
    // hit is enough, so the placeholder's exact pattern is left open.
    for (int x = 360 - 120; x < 360 + 120; x += 4)
        if (shot.Rgb(x, 640 - 60) == 0xFF00FFu) magenta = true;
    EXPECT_TRUE(magenta);
    int mentions = 0;
    for (const std::string& line : Log::Lines())
        if (line.find("no/such/picture.png") != std::string::npos) ++mentions;
    // The picture was needed in two frames but is reported once, so a failed load must not be
    // logged again on each draw.
    EXPECT_EQ(mentions, 1);
}

TEST_F(HeadlessRender, ImageFromPngIsDrawnTinted) {
    // A 2 x 2 white PNG, drawn tinted green.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    std::string png = (dir / "white.png").string();
    ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    SDL_FreeSurface(s);
    // The sprite names its file relative to this directory, so it has to be set before the frame
    // is drawn.
    renderer.SetDataDir(dir.string());
    auto* sr = AddSprite("Pic", SpriteShape::Image, Color::FromRGB(0x00FF00), {0, 0, 0}, {1, 1});
    sr->sprite = MakeImageSprite("Pic", "white.png");
    e.Step(1.f / 60);
    Shot shot(Frame("image.png"));
    EXPECT_EQ(shot.Rgb(360, 640), 0x00FF00u);
    EXPECT_EQ(shot.Rgb(360 + 70, 640), 0x000040u);
}

TEST_F(HeadlessRender, CanvasDrawingFillsAndClips) {
    // Step comes first because it paints the background that the direct draws below lie on. Those
    // take canvas units, with y growing downwards.
    e.Step(1.f / 60);
    auto rect = MakeShapeSprite("Bar", SpriteShape::Rect);
    // Horizontal fill from the left at 25 %.
    renderer.DrawSprite(*rect, {100, 100, 400, 40}, Color::FromRGB(0xFF0000), 0,
                        {FillMethod::Horizontal, 0.25f, 0, true});
    // Radial fill from the top, clockwise, half way: the right half.
    renderer.DrawSprite(*rect, {100, 300, 200, 200}, Color::FromRGB(0x00FF00), 0,
                        {FillMethod::Radial360, 0.5f, 2, true});
    // A panel clipped to a smaller rectangle.
    renderer.PushClipRect({400, 300, 100, 100});
    renderer.FillRoundedRect({350, 250, 300, 300}, 20, Color::FromRGB(0x0000FF));
    renderer.PopClipRect();
    Shot shot(Frame("canvas.png"));
    // 25 % of 400 fills x from 100 to 200, so 150 is red and 250 is not.
    EXPECT_EQ(shot.Rgb(150, 120), 0xFF0000u);
    EXPECT_EQ(shot.Rgb(250, 120), 0x000040u);
    // The square's centre is (200, 400): x = 250 lies in the filled right half, and both probes at
    // x = 150 in the empty left one.
    EXPECT_EQ(shot.Rgb(250, 400), 0x00FF00u);
    EXPECT_EQ(shot.Rgb(150, 350), 0x000040u);
    EXPECT_EQ(shot.Rgb(150, 450), 0x000040u);
    // The clip leaves x 400 to 500 and y 300 to 400 of the panel. The next two probes are inside
    // the panel but outside the clip.
    EXPECT_EQ(shot.Rgb(450, 350), 0x0000FFu);
    EXPECT_EQ(shot.Rgb(550, 350), 0x000040u);
    EXPECT_EQ(shot.Rgb(450, 450), 0x000040u);
}

TEST_F(HeadlessRender, KoreanAndEnglishTextDraws) {
    e.Step(1.f / 60);
    Vec2 size = MeasureText("안녕하세요 Hello", FontWeight::Bold, 48);
    EXPECT_GT(size.x, 200);
    EXPECT_GT(size.y, 40);
    EXPECT_GT(MeasureText("WWWW", FontWeight::Regular, 40).x, MeasureText("WW", FontWeight::Regular, 40).x);
    renderer.DrawText("안녕하세요", FontWeight::Regular, 48, Color::White(), {100, 100});
    TextRun runs[] = {{"Gold ", FontWeight::ExtraBold, 40, Color::FromRGB(0xFFD700)},
                      {"120", FontWeight::Bold, 56, Color::White()}};
    renderer.DrawTextRuns(runs, {100, 300});
    Shot shot(Frame("text.png"));
    auto litPixels = [&](int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (shot.Brightness(x, y) > 600) ++n;
        return n;
    };
    EXPECT_GT(litPixels(100, 100, 260, 60), 200);
    // Gold adds up to 255 + 215 + 0 = 470, below the threshold, so the white "120" alone has to
    // supply these pixels.
    EXPECT_GT(litPixels(100, 300, 300, 70), 200);
    EXPECT_EQ(litPixels(100, 500, 300, 70), 0);
    Vec2 runSize = MeasureRuns(runs);
    // The whole line must be wider than its second run, which shows that the first one is measured
    // too.
    EXPECT_GT(runSize.x, MeasureText("120", FontWeight::Bold, 56).x);
}

TEST_F(HeadlessRender, TextCacheStaysBounded) {
    e.Step(1.f / 60);
    // Each string is different, so none can reuse another's cache entry and the limit is passed by
    // 100.
    for (int i = 0; i < static_cast<int>(Renderer::kTextCacheLimit) + 100; ++i)
        renderer.DrawText("line " + std::to_string(i), FontWeight::Regular, 20, Color::White(), {0, 0});
    EXPECT_EQ(renderer.textCacheSize(), Renderer::kTextCacheLimit);
    // Whether or not this line is still kept, drawing it again must not push the cache over its
    // limit.
    renderer.DrawText("line 0", FontWeight::Regular, 20, Color::White(), {0, 0});
    EXPECT_EQ(renderer.textCacheSize(), Renderer::kTextCacheLimit);
}

TEST_F(HeadlessRender, MissingFontIsLoggedNotFatal) {
    Log::ClearLines();
    // The font directory is shared by the whole process, so it is put back at the end of this
    // test. The checks between are non-fatal, so a failing one doesn't skip that.
    Fonts::SetFontDirectory("/nonexistent/fonts");
    e.Step(1.f / 60);
    renderer.DrawText("Hello", FontWeight::Bold, 30, Color::White(), {10, 10});
    renderer.DrawText("Hello again", FontWeight::Bold, 30, Color::White(), {10, 10});
    EXPECT_FLOAT_EQ(MeasureText("Hello", FontWeight::Bold, 30).x, 0);
    int mentions = 0;
    for (const std::string& line : Log::Lines())
        if (line.find("/nonexistent/fonts/NanumGothicBold.ttf") != std::string::npos) ++mentions;
    // Two different texts and one measurement ask for the same font file, yet it is reported once.
    EXPECT_EQ(mentions, 1);
    Fonts::SetFontDirectory("/usr/share/fonts/truetype/nanum");
    // Measuring works again, so the earlier failure must not outlast the change of directory.
    EXPECT_GT(MeasureText("Hello", FontWeight::Bold, 30).x, 0);
}

// Components may be added and stepped with no active renderer, and the screen size still reads 720
// x 1280, so game logic can run without drawing.
TEST(RendererOff, NothingDrawsWithoutARenderer) {
    Engine e;
    EXPECT_EQ(Renderer::Active(), nullptr);
    GameObject::Create("Cam")->AddComponent<Camera>();
    auto* sr = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    sr->sprite = MakeShapeSprite("S", SpriteShape::Circle);
    e.Step(1.f / 60);
    EXPECT_EQ(Camera::ScreenSize(), Vec2(720, 1280));
}
