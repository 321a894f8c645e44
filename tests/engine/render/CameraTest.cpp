/*
 * Checks how the camera maps between world, screen and canvas, which camera counts as the main
 * one, and how following and shaking move the view. The conversion tests run tables of worked
 * cases forwards and back, while the follow and shake tests set fields on a camera and then read
 * it after stepping the engine one frame at a time. Following changes the camera's transform,
 * whereas shake shows only in the view centre. A last test bounds the list of renderers the render
 * world holds while sprites come and go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The size is half the height of the view in world units, so 5 shows 10 units from top to bottom.
// The tag is what lets this camera win over untagged ones in Camera::main().
Camera* MakeCamera(Vec3 pos, float size) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(pos);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
}

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

TEST(CameraConversion, WorldToScreenAndCanvasTable) {
    Engine e;
    struct Case {
        Vec3 camera;
        float size;
        Vec3 world;
        Vec2 screen;  // bottom left origin, y up
        Vec2 canvas;  // top left origin, y down
    };
    // The canvas is 720 by 1280, so size 5 gives 1280 / 10 = 128 pixels per unit: world x 1 lands
    // at 360 + 128 = 488. Size 10 halves that to 64, so one unit right and up of the camera is
    // (424, 704) on screen, and the flipped canvas y is 1280 - 704 = 576.
    const Case cases[] = {
        {{0, 0, -10}, 5, {0, 0, 0}, {360, 640}, {360, 640}},
        {{0, 0, -10}, 5, {1, 0, 0}, {488, 640}, {488, 640}},
        {{0, 0, -10}, 5, {0, 5, 0}, {360, 1280}, {360, 0}},
        {{0, 0, -10}, 5, {-2.8125f, -5, 0}, {0, 0}, {0, 1280}},
        {{10, -2, -10}, 10, {10, -2, 0}, {360, 640}, {360, 640}},
        {{10, -2, -10}, 10, {11, -1, 0}, {424, 704}, {424, 576}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.camera, c.size);
        Vec3 s = cam->WorldToScreenPoint(c.world);
        ExpectNear(s.xy(), c.screen, "world to screen");
        // The screen point's z is the depth from the camera, here 0 - (-10) = 10.
        EXPECT_NEAR(s.z, c.world.z - c.camera.z, 1e-4f);
        ExpectNear(cam->WorldToCanvasPoint(c.world), c.canvas, "world to canvas");
        ExpectNear(Camera::ScreenToCanvasPoint(c.screen), c.canvas, "screen to canvas");
        ExpectNear(Camera::CanvasToScreenPoint(c.canvas), c.screen, "canvas to screen");
        // And back again.
        ExpectNear(cam->ScreenToWorldPoint(s).xy(), c.world.xy(), "screen to world");
        ExpectNear(cam->CanvasToWorldPoint(c.canvas).xy(), c.world.xy(), "canvas to world");
        DestroyImmediate(cam->gameObject());
    }
}

TEST(CameraConversion, CanvasFitsAnyOutputWithLetterbox) {
    struct Case {
        Vec2 output;
        Rect viewport;
    };
    // The smaller of the two axis ratios sets the scale and the rest is split evenly: 1000 by 800
    // scales by 800 / 1280 = 0.625 to 450 by 800, leaving (1000 - 450) / 2 = 275 on each side. An
    // empty output must give an empty rectangle.
    const Case cases[] = {
        {{720, 1280}, {0, 0, 720, 1280}},
        {{450, 800}, {0, 0, 450, 800}},
        {{1000, 800}, {275, 0, 450, 800}},   // wide: bars left and right
        {{720, 2000}, {0, 360, 720, 1280}},  // tall: bars above and below
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rect v = Renderer::FitCanvas(c.output);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3f);
        EXPECT_NEAR(v.w, c.viewport.w, 1e-3f);
        EXPECT_NEAR(v.h, c.viewport.h, 1e-3f);
    }
}

TEST(CameraConversion, MainCameraPrefersTagAndSkipsUiCamera) {
    Engine e;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* ui = GameObject::Create("UICamera");
    auto* uiCam = ui->AddComponent<Camera>();
    uiCam->drawsWorld = false;
    // A camera that does not draw the world is not chosen even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* other = GameObject::Create("Other");
    auto* otherCam = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), otherCam);
    Camera* main = MakeCamera({0, 0, -10}, 5);
    EXPECT_EQ(Camera::main(), main);
    // An inactive camera loses its claim despite the tag, so the untagged one takes over again.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), otherCam);
}

TEST(CameraFollow, SnapsWithoutDampingAndEasesWithIt) {
    Engine e;
    GameObject* target = GameObject::Create("Player");
    target->transform().SetPosition({3, 4, 0});
    Camera* snap = MakeCamera({0, 0, -10}, 5);
    snap->followTarget = target;
    snap->followOffset = {0, 1};
    GameObject* easeObj = GameObject::Create("Eased");
    easeObj->transform().SetPosition({0, 0, -10});
    auto* eased = easeObj->AddComponent<Camera>();
    eased->followTarget = target;
    eased->followDamping = 0.5f;

    e.Step(1.f / 60);
    // Target (3, 4) plus offset (0, 1) gives (3, 5); the camera keeps its own z of -10.
    EXPECT_EQ(snap->transform().position(), Vec3(3, 5, -10));
    Vec3 p = eased->transform().position();
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, 3);
    EXPECT_FLOAT_EQ(p.z, -10);

    // After a few seconds the eased camera has arrived; a moving target is tracked the same frame.
    for (int i = 0; i < 240; ++i) e.Step(1.f / 60);
    EXPECT_NEAR(eased->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(eased->transform().position().y, 4, 1e-3f);
    target->transform().SetPosition({-1, 0, 0});
    e.Step(1.f / 60);
    EXPECT_EQ(snap->transform().position(), Vec3(-1, 1, -10));

    // A destroyed target leaves the camera where it is.
    Destroy(target);
    e.Step(1.f / 60);
    // The second step covers a frame that begins with the target already destroyed.
    e.Step(1.f / 60);
    EXPECT_EQ(snap->transform().position(), Vec3(-1, 1, -10));
}

TEST(CameraShake, NoiseIsZeroAtZeroAmplitudeAndBoundedOtherwise) {
    Engine e;
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    for (int i = 0; i < 30; ++i) {
        e.Step(1.f / 60);
        EXPECT_EQ(cam->shakeOffset(), Vec2());
        EXPECT_EQ(cam->viewCentre(), Vec2(0, 0));
    }

    cam->GetNoise()->amplitudeGain = 2;
    cam->GetNoise()->frequencyGain = 1;
    // The offset on each axis may reach the base amplitude times the gain of 2 set above.
    const float bound = cam->noise.amplitude * 2;
    float largest = 0;
    Vec2 previous = cam->shakeOffset();
    for (int i = 0; i < 600; ++i) {
        e.Step(1.f / 60);
        Vec2 o = cam->shakeOffset();
        EXPECT_LE(std::fabs(o.x), bound + 1e-5f);
        EXPECT_LE(std::fabs(o.y), bound + 1e-5f);
        largest = std::max(largest, std::max(std::fabs(o.x), std::fabs(o.y)));
        // Smooth: a frame moves the view by a fraction of the range, not a jump across it.
        float step = cam->noise.frequency / 60.f;
        // The first frame is left out because the previous offset is still the zero from before
        // the gain was raised.
        if (i > 0) {
            EXPECT_LE(std::fabs(o.x - previous.x), 3 * step * bound + 1e-4f);
        }
        previous = o;
        // The shake moves the view, not the camera's transform.
        EXPECT_EQ(cam->transform().position(), Vec3(0, 0, -10));
        EXPECT_EQ(cam->viewCentre(), o);
    }
    // Without this, a shake stuck near zero would pass every upper bound above.
    EXPECT_GT(largest, bound * 0.3f);

    cam->noise.amplitudeGain = 0;
    e.Step(1.f / 60);
    EXPECT_EQ(cam->shakeOffset(), Vec2());
}

TEST(CameraShake, NoiseFunctionStaysInRange) {
    for (uint32_t seed : {0u, 1u, 77u}) {
        // Samples run from -74 to just under 74 in steps of 0.037, so negative positions and many
        // points within each unit are covered.
        for (int i = -2000; i < 2000; ++i) {
            float n = Camera::Noise1(static_cast<float>(i) * 0.037f, seed);
            EXPECT_GE(n, -1.f);
            EXPECT_LE(n, 1.f);
        }
    }
    EXPECT_NE(Camera::Noise1(10.5f, 1), Camera::Noise1(10.5f, 2));
}

// Without drawing nothing walks the renderers' list, yet a long battle spawns and destroys sprites for
// hours: the list keeps to the size of what lives (it grew by every sprite ever made).
TEST(RenderWorldList, DestroyedRenderersAreDroppedWithoutDrawing) {
    Engine e;
    std::vector<GameObject*> living;
    for (int wave = 0; wave < 200; ++wave) {
        for (GameObject* go : living) Destroy(go);
        living.clear();
        for (int i = 0; i < 50; ++i) {
            GameObject* go = GameObject::Create("Monster");
            go->AddComponent<SpriteRenderer>();
            living.push_back(go);
        }
        e.Step(1.f / 60);
    }
    // The waves create 200 * 50 = 10000 renderers, but only the last 50 are still alive. The limit
    // leaves room for destroyed ones not yet dropped, yet fails if the list keeps them all.
    EXPECT_LE(e.Module<RenderWorld>().heldRenderers(), 1000u);
}
