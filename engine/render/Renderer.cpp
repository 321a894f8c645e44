#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

Renderer* gActive = nullptr;

constexpr Color kDefaultBackground = Color::FromRGB(0x1B2338);
constexpr Color kDefaultFog{0.03f, 0.04f, 0.09f, 0.9f};

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Vertex MakeVertex(Vec2 p, SDL_Color c, float u = 0, float v = 0) {
    return {{p.x, p.y}, c, {u, v}};
}

SDL_Vertex LerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto lb = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.color = {lb(a.color.r, b.color.r), lb(a.color.g, b.color.g), lb(a.color.b, b.color.b),
               lb(a.color.a, b.color.a)};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The first pixel whose centre lies at or beyond the coordinate v (output pixels).
int PixelEdge(float v) {
    return static_cast<int>(std::ceil(v - 0.5f));
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Rows of one colour from `from` on (disjoint, rows in rising order, a few pieces a row) joined into
// taller rectangles wherever a piece continues the same columns of a piece of the row above: the same
// pixels in fewer fills.
void JoinRows(std::vector<SDL_Rect>& rects, size_t from) {
    constexpr size_t kLookBack = 4;
    size_t kept = from;
    for (size_t i = from; i < rects.size(); ++i) {
        const SDL_Rect r = rects[i];
        bool joined = false;
        for (size_t j = kept; j > from && j + kLookBack > kept; --j) {
            SDL_Rect& k = rects[j - 1];
            if (k.x == r.x && k.w == r.w && k.y + k.h == r.y) {
                k.h += r.h;
                joined = true;
                break;
            }
        }
        if (!joined) rects[kept++] = r;
    }
    rects.resize(kept);
}

// The words of a shape cache key, filled in order.
struct KeyWriter {
    std::array<uint32_t, 20>& words;
    size_t n = 0;
    void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
    void Add(uint32_t v) {
        assert(n + 3 < words.size());  // the last three words are the canvas mapping's
        words[n++] = v;
    }
    void Add(SDL_Color c) { Add((uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a); }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.w);
        Add(r.h);
    }
};

}  // namespace

Renderer::~Renderer() {
    Close();
}

Renderer* Renderer::Active() {
    return gActive;
}

bool Renderer::Open(const RendererOptions& options) {
    Close();
    headless_ = options.headless;
    dataDir_ = options.dataDir;
    if (headless_) {
        // Offscreen: a software renderer drawing into a canvas-sized surface; no display needed.
        surface_ = SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            Log::Error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
            return false;
        }
        canvas_.Attach(surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot open the video: ") + SDL_GetError());
            return false;
        }
        videoStarted_ = true;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.windowWidth, options.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::Error(std::string("cannot open the window: ") + SDL_GetError());
            Close();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
            Close();
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    softwareRaster_ =
        headless_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    IMG_Init(IMG_INIT_PNG);
    gActive = this;
    UpdateViewport();
    return true;
}

void Renderer::FreeTextures() {
    for (auto& [key, t] : textCache_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        if (t.pixels) SDL_FreeSurface(t.pixels);
    }
    textCache_.clear();
    textLru_.clear();
    for (auto& [key, img] : images_)
        if (img.texture && !img.placeholder) SDL_DestroyTexture(img.texture);
    images_.clear();
    shapeCache_.clear();
    recording_ = nullptr;
    lastWorldValid_ = false;
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
}

void Renderer::Close() {
    FreeTextures();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        IMG_Quit();
        Fonts::CloseAll();
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    canvas_.Attach(nullptr);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (lastFrame_) SDL_FreeSurface(lastFrame_);
    lastFrame_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    frameDrawn_ = false;
    if (gActive == this) gActive = nullptr;
}

// The canvas mapping.

Vec2 Renderer::OutputSize() const {
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Rect Renderer::CanvasViewport() const {
    return FitCanvas(OutputSize());
}

Rect Renderer::FitCanvas(Vec2 out) {
    if (out.x <= 0 || out.y <= 0) return {0, 0, 0, 0};
    float s = std::min(out.x / kCanvasWidth, out.y / kCanvasHeight);
    float w = kCanvasWidth * s, h = kCanvasHeight * s;
    return {(out.x - w) / 2, (out.y - h) / 2, w, h};
}

float Renderer::CanvasScale() const {
    Rect v = CanvasViewport();
    return v.w > 0 ? v.w / kCanvasWidth : 1;
}

Vec2 Renderer::WindowToCanvas(Vec2 windowPixel) const {
    // Window coordinates (mouse events) may differ from output pixels on high-density displays.
    Vec2 out = OutputSize();
    Vec2 p = windowPixel;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0)
            p = {p.x * out.x / static_cast<float>(ww), p.y * out.y / static_cast<float>(wh)};
    }
    Rect v = CanvasViewport();
    float s = v.w > 0 ? v.w / kCanvasWidth : 1;
    return {(p.x - v.x) / s, (p.y - v.y) / s};
}

Vec2 Renderer::CanvasToWindow(Vec2 canvasPoint) const {
    Rect v = CanvasViewport();
    float s = v.w > 0 ? v.w / kCanvasWidth : 1;
    Vec2 p{v.x + canvasPoint.x * s, v.y + canvasPoint.y * s};
    if (window_) {
        Vec2 out = OutputSize();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (out.x > 0 && out.y > 0)
            p = {p.x * static_cast<float>(ww) / out.x, p.y * static_cast<float>(wh) / out.y};
    }
    return p;
}

void Renderer::UpdateViewport() {
    Rect v = CanvasViewport();
    scale_ = v.w > 0 ? v.w / kCanvasWidth : 1;
    offset_ = {v.x, v.y};
}

SDL_FPoint Renderer::ToOutput(Vec2 canvas) const {
    return {offset_.x + canvas.x * scale_, offset_.y + canvas.y * scale_};
}

// The frame.

void Renderer::Render() {
    if (!renderer_) return;
    if (log_) log_->Clear();
    UpdateViewport();
    AgeShapeCache();
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Vec2 out = OutputSize();
    clipPx_ = {0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    canvas_.ResetClip();

    RenderWorld* world = Engine::HasCurrent() ? Engine::Current().FindModule<RenderWorld>() : nullptr;
    Camera* camera = world ? world->MainCamera() : nullptr;
    Color background = camera ? camera->backgroundColor : kDefaultBackground;
    // The black of the letterbox is needed only where the canvas leaves some of the output, or where a
    // translucent background lets it through.
    SDL_Rect canvasPx = PixelRect({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0});
    if (!softwareRaster_ || ToSdl(background).a != 255 || !SameRect(canvasPx, clipPx_)) {
        SDL_Color black{0, 0, 0, 255};
        if (softwareRaster_) {
            EmitRect(clipPx_, black);
        } else {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
    }
    ApplyClip();
    if (camera)
        DrawWorld(*camera, background);
    else
        FillRect({0, 0, kCanvasWidth, kCanvasHeight}, background);
    frameDrawn_ = true;
}

void Renderer::EndFrame() {
    if (!renderer_) return;
    if (!headless_ && keepLastFrame_) {
        if (lastFrame_) SDL_FreeSurface(lastFrame_);
        lastFrame_ = ReadOutput();
    }
    if (!screenshotPath_.empty()) {
        SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    if (headless_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

SDL_Surface* Renderer::CopyOutput() {
    return renderer_ ? ReadOutput() : nullptr;
}

void Renderer::Replay(const DrawLog& log) {
    if (!renderer_) return;
    BeforeOwnFill();
    log.Replay(renderer_);
    ApplyClip();
}

SDL_Surface* Renderer::ReadOutput() {
    SDL_RenderFlush(renderer_);
    sdlPending_ = false;
    Vec2 out = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(out.x), static_cast<int>(out.y),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    if (shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
    return shot;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        Log::Error("cannot save a screenshot to " + path + ": no renderer is open");
        return false;
    }
    SDL_RenderFlush(renderer_);
    bool ok = false;
    if (surface_) {
        ok = IMG_SavePNG(surface_, path.c_str()) == 0;
    } else if (lastFrame_) {
        ok = IMG_SavePNG(lastFrame_, path.c_str()) == 0;
    } else {
        // Before the frame is presented the window's buffer still holds it.
        SDL_Surface* shot = ReadOutput();
        if (shot) ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (shot) SDL_FreeSurface(shot);
    }
    if (!ok) Log::Error("cannot save a screenshot to " + path + ": " + SDL_GetError());
    return ok;
}

void Renderer::DrawWorld(Camera& camera, Color background) {
    auto* world = Engine::Current().FindModule<RenderWorld>();
    world->CollectVisible(visible_);
    size_t first = 0;
    SDL_Color bg = ToSdl(background);
    if (softwareRaster_ && bg.a == 255) {
        // The background and the opaque rectangles that open the world, drawn as one layer.
        layer_.clear();
        layerEllipses_.clear();
        layer_.push_back({PixelRect({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0}), bg});
        for (; first < visible_.size(); ++first) {
            LayerRect lr{};
            bool nothing = false;
            if (!LayerShapeOf(camera, *visible_[first], lr, nothing)) break;
            if (!nothing) layer_.push_back(lr);
        }
        worldKey_.clear();
        AddLayerKey();
        fogPlan_.active = PlanFog(camera, first);
        if (lastWorldValid_ && worldKey_ == lastWorldKey_) {
            EmitLayerBuckets();  // the same layer as last frame, from its kept rows
        } else {
            if (fogPlan_.active) PlanFogRows();
            fogPlan_.rimsValid = false;
            DrawOpaqueLayer();
            std::swap(worldKey_, lastWorldKey_);
            lastWorldValid_ = true;
        }
    } else {
        lastWorldValid_ = false;
        fogPlan_.active = false;
        FillRect({0, 0, kCanvasWidth, kCanvasHeight}, background);
    }
    drawingWorld_ = true;
    for (size_t i = first; i < visible_.size(); ++i) {
        drawingPlannedFog_ = fogPlan_.active && visible_[i] == fogPlan_.fog;
        DrawWorldSprite(camera, *visible_[i]);
        drawingPlannedFog_ = false;
    }
    drawingWorld_ = false;
    fogPlan_.active = false;
}

bool Renderer::FogOf(const Camera& camera, SpriteRenderer& sr, Vec2& centre, float& radius, Color& color,
                     float& edge) const {
    Material* m = sr.activeMaterial();
    if (!m || m->kind != MaterialKind::Fog) return false;
    Transform& t = sr.transform();
    Vec3 scale = t.lossyScale();
    float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
    centre = camera.WorldToCanvasPoint(t.position());
    radius = m->GetFloat(Material::kFogRadius, 0.5f) * std::max(w, h);
    color = m->GetColor(Material::kColor, kDefaultFog);
    color.a *= sr.color.a;
    edge = m->GetFloat(Material::kEdgeWidth, 0.15f) * radius;
    return true;
}

void Renderer::FogRings(float radius, Color color, float edge, std::vector<FogRing>& out) const {
    // The soft rim: bands of rising opacity inside the circle's edge; then the dark beyond (everything,
    // for a circle of radius 0).
    out.clear();
    constexpr int kBands = 12;
    const float s = scale_;
    if (radius > 0) {
        float inner = std::max(0.f, radius - std::max(0.f, edge));
        for (int k = 0; k < kBands && inner < radius; ++k) {
            float r0 = inner + (radius - inner) * static_cast<float>(k) / kBands;
            float r1 = inner + (radius - inner) * static_cast<float>(k + 1) / kBands;
            out.push_back(
                {r0 * s, r1 * s, ToSdl(color.WithAlpha(color.a * (static_cast<float>(k) + 0.5f) / kBands))});
        }
    }
    out.push_back({std::max(0.f, radius) * s, -1, ToSdl(color)});
}

int Renderer::RingRow(int row, SDL_FPoint c, const FogRing& ring, int width, std::pair<int, int> spans[2]) {
    // The columns of one row whose pixel centres lie in the ring: none, one or two spans.
    auto col = [width](float x) { return std::clamp(PixelEdge(x), 0, width); };
    float dy = static_cast<float>(row) + 0.5f - c.y;
    int left = 0, right = width;
    if (ring.outer >= 0) {
        if (std::fabs(dy) >= ring.outer) return 0;
        float h = std::sqrt(ring.outer * ring.outer - dy * dy);
        left = col(c.x - h);
        right = col(c.x + h);
    }
    int n = 0;
    if (std::fabs(dy) < ring.inner) {
        float h = std::sqrt(ring.inner * ring.inner - dy * dy);
        int a = col(c.x - h), b = col(c.x + h);
        if (a > left) spans[n++] = {left, a};
        if (right > b) spans[n++] = {b, right};
    } else if (right > left) {
        spans[n++] = {left, right};
    }
    return n;
}

void Renderer::AddLayerKey() {
    auto add = [this](int v) { worldKey_.push_back(static_cast<uint32_t>(v)); };
    add(clipPx_.x);
    add(clipPx_.y);
    add(clipPx_.w);
    add(clipPx_.h);
    add(static_cast<int>(OutputSize().x));
    add(static_cast<int>(OutputSize().y));
    for (const LayerRect& lr : layer_) {
        add(lr.px.x);
        add(lr.px.y);
        add(lr.px.w);
        add(lr.px.h);
        add((lr.color.r << 24) | (lr.color.g << 16) | (lr.color.b << 8) | lr.color.a);
        add(lr.ellipse);
    }
    for (const SpanRows& rows : layerEllipses_) {
        add(rows.top);
        add(static_cast<int>(rows.left.size()));
        for (size_t i = 0; i < rows.left.size(); ++i) {
            add(rows.left[i]);
            add(rows.right[i]);
        }
    }
}

bool Renderer::PlanFog(const Camera& camera, size_t first) {
    // The fog and the boxes that guard the sprites under it, into the world's key; the rows come after.
    FogPlan& plan = fogPlan_;
    plan.active = false;
    size_t f = first;
    Vec2 centre;
    float radius = 0, edge = 0;
    Color color;
    while (f < visible_.size() && !FogOf(camera, *visible_[f], centre, radius, color, edge)) ++f;
    if (f == visible_.size() || color.a <= 0) {
        worldKey_.push_back(0);
        return false;
    }
    plan.fog = visible_[f];
    plan.centre = ToOutput(centre);
    FogRings(radius, color, edge, plan.rings);
    const int height = static_cast<int>(OutputSize().y), width = static_cast<int>(OutputSize().x);
    worldKey_.push_back(1);
    worldKey_.push_back(std::bit_cast<uint32_t>(plan.centre.x));
    worldKey_.push_back(std::bit_cast<uint32_t>(plan.centre.y));
    for (const FogRing& ring : plan.rings) {
        worldKey_.push_back(std::bit_cast<uint32_t>(ring.inner));
        worldKey_.push_back(std::bit_cast<uint32_t>(ring.outer));
        worldKey_.push_back((ring.color.r << 24) | (ring.color.g << 16) | (ring.color.b << 8) | ring.color.a);
    }
    guardBoxes_.clear();
    // The boxes of the sprites between the layer and the fog, two pixels wider all round than anything
    // they can draw (turned shapes and filtered images included).
    const float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    for (size_t i = first; i < f; ++i) {
        SpriteRenderer& sr = *visible_[i];
        if (!sr.sprite || sr.sprite->shape == SpriteShape::None) continue;
        Transform& t = sr.transform();
        Vec3 scale = t.lossyScale();
        float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
        Vec2 c = camera.WorldToCanvasPoint(t.position());
        float rx = w / 2, ry = h / 2;
        if (t.rotationZ() != 0) rx = ry = 0.5f * std::sqrt(w * w + h * h);
        SDL_FPoint a = ToOutput({c.x - rx, c.y - ry}), b = ToOutput({c.x + rx, c.y + ry});
        int x0 = std::max(0, static_cast<int>(std::floor(a.x)) - 2);
        int x1 = std::min(width, static_cast<int>(std::ceil(b.x)) + 2);
        int y0 = std::max(0, static_cast<int>(std::floor(a.y)) - 2);
        int y1 = std::min(height, static_cast<int>(std::ceil(b.y)) + 2);
        if (x1 > x0 && y1 > y0) guardBoxes_.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    for (const SDL_Rect& g : guardBoxes_)
        for (int v : {g.x, g.y, g.w, g.h}) worldKey_.push_back(static_cast<uint32_t>(v));
    return true;
}

void Renderer::PlanFogRows() {
    FogPlan& plan = fogPlan_;
    const int height = static_cast<int>(OutputSize().y), width = static_cast<int>(OutputSize().x);
    plan.guard.resize(static_cast<size_t>(height));
    plan.prefogged.resize(static_cast<size_t>(height));
    for (auto& g : plan.guard) g.clear();
    for (const SDL_Rect& b : guardBoxes_)
        for (int y = b.y; y < b.y + b.h; ++y) plan.guard[static_cast<size_t>(y)].emplace_back(b.x, b.x + b.w);
    plan.left.resize(plan.rings.size());
    for (auto& l : plan.left) l.clear();
    for (int row = 0; row < height; ++row) {
        auto& g = plan.guard[static_cast<size_t>(row)];
        std::sort(g.begin(), g.end());
        size_t k = 0;
        for (size_t j = 1; j < g.size(); ++j) {
            if (g[j].first <= g[k].second)
                g[k].second = std::max(g[k].second, g[j].second);
            else
                g[++k] = g[j];
        }
        if (!g.empty()) g.resize(k + 1);
        // Each ring's columns of this row, less the guarded ones.
        auto& p = plan.prefogged[static_cast<size_t>(row)];
        p.clear();
        // The dark outside of this row (its last ring), less the guarded columns.
        const int r = static_cast<int>(plan.rings.size()) - 1;
        std::pair<int, int> spans[2];
        const int n = RingRow(row, plan.centre, plan.rings[static_cast<size_t>(r)], width, spans);
        for (int i = 0; i < n; ++i) {
            int x = spans[i].first;
            const int end = spans[i].second;
            for (auto [g0, g1] : g) {
                if (g1 <= x) continue;
                if (g0 >= end) break;
                if (g0 > x) p.push_back({x, g0, r});
                int to = std::min(g1, end);
                plan.left[static_cast<size_t>(r)].push_back({std::max(x, g0), row, to - std::max(x, g0), 1});
                x = std::max(x, g1);
                if (x >= end) break;
            }
            if (x < end) p.push_back({x, end, r});
        }
        assert(std::is_sorted(p.begin(), p.end(),
                              [](const FogPiece& a, const FogPiece& b) { return a.x1 <= b.x0; }));
    }
}

void Renderer::LayerBand(int y0, int y1) {
    // The band's visible segments, left to right, into the buckets; under a planned fog, row by row,
    // each segment split where the fog's rings will lie over it untouched.
    std::sort(segments_.begin(), segments_.end(),
              [](const LayerSegment& a, const LayerSegment& b) { return a.x0 < b.x0; });
    const size_t perColour = fogPlan_.active ? fogPlan_.rings.size() + 1 : 1;
    if (!fogPlan_.active) {
        for (const LayerSegment& g : segments_)
            buckets_[static_cast<size_t>(g.colour)].rects.push_back({g.x0, y0, g.x1 - g.x0, y1 - y0});
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const auto& pieces = fogPlan_.prefogged[static_cast<size_t>(y)];
        size_t pi = 0;
        for (const LayerSegment& g : segments_) {
            auto& plain = buckets_[static_cast<size_t>(g.colour) * perColour].rects;
            int x = g.x0;
            while (x < g.x1) {
                while (pi < pieces.size() && pieces[pi].x1 <= x) ++pi;
                if (pi == pieces.size() || pieces[pi].x0 >= g.x1) {
                    plain.push_back({x, y, g.x1 - x, 1});
                    break;
                }
                if (pieces[pi].x0 > x) {
                    plain.push_back({x, y, pieces[pi].x0 - x, 1});
                    x = pieces[pi].x0;
                }
                int to = std::min(pieces[pi].x1, g.x1);
                buckets_[static_cast<size_t>(g.colour) * perColour + 1 + static_cast<size_t>(pieces[pi].ring)]
                    .rects.push_back({x, y, to - x, 1});
                x = to;
            }
        }
    }
}

bool Renderer::LayerShapeOf(const Camera& camera, SpriteRenderer& sr, LayerRect& out, bool& drawsNothing) {
    // The same placement as DrawWorldSprite; true for an opaque unturned rectangle or ellipse (or a sprite
    // that draws nothing at all), which can join the opening layer with the same pixels.
    Transform& t = sr.transform();
    Material* m = sr.activeMaterial();
    if (m && m->kind == MaterialKind::Fog) return false;
    drawsNothing = !sr.sprite || sr.sprite->shape == SpriteShape::None;
    if (drawsNothing) return true;
    const bool ellipse = sr.sprite->shape == SpriteShape::Circle;
    if ((sr.sprite->shape != SpriteShape::Rect && !ellipse) || (t.rotationZ() != 0 && !ellipse)) return false;
    Vec3 scale = t.lossyScale();
    float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
    Vec2 c = camera.WorldToCanvasPoint(t.position());
    float reach = 0.5f * std::sqrt(w * w + h * h);
    Color col = sr.color;
    if (m && m->HasColor(Material::kColor)) col = Mul(col, m->GetColor(Material::kColor));
    col = Mul(sr.sprite->tint, col);
    drawsNothing = w == 0 || h == 0 || col.a <= 0 || c.x + reach < 0 || c.x - reach > kCanvasWidth ||
                   c.y + reach < 0 || c.y - reach > kCanvasHeight;
    if (drawsNothing) return true;
    out.color = ToSdl(col);
    if (out.color.a != 255) return false;
    Rect r{c.x - w / 2, c.y - h / 2, w, h};
    if (!ellipse) {
        out.px = PixelRect(r, r.Center());
        return true;
    }
    // As DrawSoftwareShape draws it: a turned ellipse is no longer axis-aligned.
    if (t.rotationZ() != 0 && r.w != r.h) return false;
    layerEllipses_.emplace_back();
    SpanRows& rows = layerEllipses_.back();
    EllipseRows(ToOutput(r.Center()), std::fabs(r.w) / 2 * scale_, std::fabs(r.h) / 2 * scale_, rows);
    int x0 = INT32_MAX, x1 = INT32_MIN;
    for (size_t i = 0; i < rows.left.size(); ++i)
        if (rows.right[i] > rows.left[i]) {
            x0 = std::min(x0, rows.left[i]);
            x1 = std::max(x1, rows.right[i]);
        }
    if (x1 <= x0) {
        layerEllipses_.pop_back();
        drawsNothing = true;
        return true;
    }
    out.px = {x0, rows.top, x1 - x0, rows.bottom() - rows.top};
    out.ellipse = static_cast<int>(layerEllipses_.size()) - 1;
    return true;
}

void Renderer::DrawOpaqueLayer() {
    // Bands of rows between the shapes' top and bottom edges; in each band (each row of it, where an
    // ellipse crosses it) the shapes are taken from the topmost down, each drawing only the columns that
    // no higher one has drawn.
    layerEdges_.clear();
    for (LayerRect& lr : layer_) {
        SDL_Rect clipped{};
        if (!SDL_IntersectRect(&lr.px, &clipPx_, &clipped)) clipped = {0, 0, 0, 0};
        lr.px = clipped;
        if (lr.px.w <= 0 || lr.px.h <= 0) continue;
        layerEdges_.push_back(lr.px.y);
        layerEdges_.push_back(lr.px.y + lr.px.h);
    }
    std::sort(layerEdges_.begin(), layerEdges_.end());
    layerEdges_.erase(std::unique(layerEdges_.begin(), layerEdges_.end()), layerEdges_.end());

    // One bucket of rectangles per colour of the layer, and under a planned fog one per colour and ring,
    // holding the colour with that ring blended in: the blend of one opaque pixel, done here once.
    layerColours_.clear();
    layerColourOf_.clear();
    for (const LayerRect& lr : layer_) {
        size_t k = 0;
        while (k < layerColours_.size() &&
               !(layerColours_[k].r == lr.color.r && layerColours_[k].g == lr.color.g &&
                 layerColours_[k].b == lr.color.b))
            ++k;
        if (k == layerColours_.size()) layerColours_.push_back(lr.color);
        layerColourOf_.push_back(static_cast<int>(k));
    }
    const size_t perColour = fogPlan_.active ? fogPlan_.rings.size() + 1 : 1;
    buckets_.resize(layerColours_.size() * perColour);
    for (size_t k = 0; k < layerColours_.size(); ++k) {
        const SDL_Color c = layerColours_[k];
        buckets_[k * perColour].color = c;
        for (size_t r = 0; r + 1 < perColour; ++r) {
            uint32_t ground = (255u << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
            SDL_Color f = fogPlan_.rings[r].color;
            uint32_t premultiplied = (uint32_t(f.a) << 24) | (uint32_t(f.r * f.a / 255) << 16) |
                                     (uint32_t(f.g * f.a / 255) << 8) | uint32_t(f.b * f.a / 255);
            SpanCanvas::BlendRow(&ground, 1, premultiplied, f.a);
            buckets_[k * perColour + 1 + r].color = {static_cast<uint8_t>(ground >> 16),
                                                     static_cast<uint8_t>(ground >> 8),
                                                     static_cast<uint8_t>(ground), 255};
        }
    }
    for (LayerBucket& b : buckets_) b.rects.clear();
    for (size_t b = 0; b + 1 < layerEdges_.size(); ++b) {
        const int y0 = layerEdges_[b], y1 = layerEdges_[b + 1];
        // A band that an ellipse crosses is taken row by row.
        bool byRow = false;
        for (const LayerRect& lr : layer_)
            byRow = byRow || (lr.ellipse >= 0 && lr.px.w > 0 && lr.px.h > 0 && lr.px.y <= y0 &&
                              lr.px.y + lr.px.h >= y1);
        for (int ya = y0; ya < y1; ya = byRow ? ya + 1 : y1) {
            const int yb = byRow ? ya + 1 : y1;
            covered_.clear();
            segments_.clear();
            for (size_t i = layer_.size(); i-- > 0;) {
                const LayerRect& lr = layer_[i];
                const SDL_Rect& p = lr.px;
                if (p.w <= 0 || p.h <= 0 || p.y > y0 || p.y + p.h < y1) continue;
                int x = p.x, x1 = p.x + p.w;
                if (lr.ellipse >= 0) {
                    const SpanRows& rows = layerEllipses_[static_cast<size_t>(lr.ellipse)];
                    x = std::max(clipPx_.x, rows.left[static_cast<size_t>(ya - rows.top)]);
                    x1 = std::min(clipPx_.x + clipPx_.w, rows.right[static_cast<size_t>(ya - rows.top)]);
                    if (x1 <= x) continue;
                }
                // The parts of [x, x1) outside every covered interval (kept sorted and disjoint).
                const int from = x;
                for (const auto& [c0, c1] : covered_) {
                    if (c1 <= x) continue;
                    if (c0 >= x1) break;
                    if (c0 > x) segments_.push_back({x, c0, layerColourOf_[i]});
                    x = std::max(x, c1);
                    if (x >= x1) break;
                }
                if (x < x1) segments_.push_back({x, x1, layerColourOf_[i]});
                covered_.emplace_back(from, x1);
                std::sort(covered_.begin(), covered_.end());
                size_t k = 0;
                for (size_t j = 1; j < covered_.size(); ++j) {
                    if (covered_[j].first <= covered_[k].second)
                        covered_[k].second = std::max(covered_[k].second, covered_[j].second);
                    else
                        covered_[++k] = covered_[j];
                }
                covered_.resize(k + 1);
                if (covered_.size() == 1 && covered_[0].first <= clipPx_.x &&
                    covered_[0].second >= clipPx_.x + clipPx_.w)
                    break;  // the band is full
            }
            LayerBand(ya, yb);
        }
    }
    for (LayerBucket& b : buckets_) JoinRows(b.rects, 0);
    EmitLayerBuckets();
}

void Renderer::EmitLayerBuckets() {
    for (LayerBucket& b : buckets_) {
        if (b.rects.empty()) continue;
        spanRects_.swap(b.rects);
        EmitSpans(b.color);
        spanRects_.swap(b.rects);
    }
}

void Renderer::DrawWorldSprite(const Camera& camera, SpriteRenderer& sr) {
    Transform& t = sr.transform();
    Vec3 pos = t.position();
    Vec3 scale = t.lossyScale();
    float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
    Vec2 c = camera.WorldToCanvasPoint(pos);
    Material* m = sr.activeMaterial();

    Vec2 fogCentre;
    float radius = 0, edge = 0;
    Color fog;
    if (FogOf(camera, sr, fogCentre, radius, fog, edge)) {
        DrawFog(fogCentre, radius, fog, edge);
        return;
    }
    if (!sr.sprite) return;
    // Skip what lies wholly outside the canvas.
    float reach = 0.5f * std::sqrt(w * w + h * h);
    if (c.x + reach < 0 || c.x - reach > kCanvasWidth || c.y + reach < 0 || c.y - reach > kCanvasHeight)
        return;
    Color col = sr.color;
    if (m && m->HasColor(Material::kColor)) col = Mul(col, m->GetColor(Material::kColor));
    DrawSprite(*sr.sprite, {c.x - w / 2, c.y - h / 2, w, h}, col, t.rotationZ(), {},
               sr.flipX != (scale.x < 0), sr.flipY != (scale.y < 0));
}

// Geometry. Shapes are built as triangles in canvas units around their unrotated rectangle, then cut by
// the fill, turned and mapped to output pixels in one SDL_RenderGeometry call.

void Renderer::AddFan(Vec2 centre, const std::vector<Vec2>& outline, SDL_Color c) {
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        verts_.push_back(MakeVertex(centre, c));
        verts_.push_back(MakeVertex(outline[i], c));
        verts_.push_back(MakeVertex(outline[(i + 1) % n], c));
    }
}

void Renderer::AddRing(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, SDL_Color ci,
                       SDL_Color co) {
    size_t n = std::min(inner.size(), outer.size());
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        verts_.push_back(MakeVertex(inner[i], ci));
        verts_.push_back(MakeVertex(outer[i], co));
        verts_.push_back(MakeVertex(outer[j], co));
        verts_.push_back(MakeVertex(inner[i], ci));
        verts_.push_back(MakeVertex(outer[j], co));
        verts_.push_back(MakeVertex(inner[j], ci));
    }
}

void Renderer::RoundedOutline(const Rect& r, float radius, std::vector<Vec2>& out) const {
    // Corner arcs, clockwise on screen from the top left; every call with the same rectangle kind gives
    // the same number of points, so an inner and an outer outline can be joined into a ring.
    out.clear();
    float rr = std::max(0.f, std::min(radius, std::min(r.w, r.h) / 2));
    constexpr int kSegments = 8;
    const Vec2 centres[4] = {{r.x + rr, r.y + rr},
                             {r.x + r.w - rr, r.y + rr},
                             {r.x + r.w - rr, r.y + r.h - rr},
                             {r.x + rr, r.y + r.h - rr}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = 180.f + 90.f * static_cast<float>(corner);
        for (int k = 0; k <= kSegments; ++k) {
            float a = (start + 90.f * static_cast<float>(k) / kSegments) * kDeg2Rad;
            out.push_back({centres[corner].x + std::cos(a) * rr, centres[corner].y + std::sin(a) * rr});
        }
    }
}

void Renderer::AddRoundedRect(const Rect& r, float radius, SDL_Color c) {
    // A cross of two rectangles and a small fan in each corner: long thin slivers from the centre would
    // lose pixels in the software rasterizer.
    float rr = std::max(0.f, std::min(radius, std::min(r.w, r.h) / 2));
    auto quad = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        verts_.push_back(MakeVertex({x0, y0}, c));
        verts_.push_back(MakeVertex({x1, y0}, c));
        verts_.push_back(MakeVertex({x1, y1}, c));
        verts_.push_back(MakeVertex({x0, y0}, c));
        verts_.push_back(MakeVertex({x1, y1}, c));
        verts_.push_back(MakeVertex({x0, y1}, c));
    };
    quad(r.x + rr, r.y, r.x + r.w - rr, r.y + r.h);
    quad(r.x, r.y + rr, r.x + rr, r.y + r.h - rr);
    quad(r.x + r.w - rr, r.y + rr, r.x + r.w, r.y + r.h - rr);
    if (rr <= 0) return;
    RoundedOutline(r, rr, outline_);
    const size_t perCorner = outline_.size() / 4;
    const Vec2 centres[4] = {{r.x + rr, r.y + rr},
                             {r.x + r.w - rr, r.y + rr},
                             {r.x + r.w - rr, r.y + r.h - rr},
                             {r.x + rr, r.y + r.h - rr}};
    for (size_t corner = 0; corner < 4; ++corner) {
        for (size_t k = 0; k + 1 < perCorner; ++k) {
            verts_.push_back(MakeVertex(centres[corner], c));
            verts_.push_back(MakeVertex(outline_[corner * perCorner + k], c));
            verts_.push_back(MakeVertex(outline_[corner * perCorner + k + 1], c));
        }
    }
}

void Renderer::EllipseOutline(Vec2 centre, Vec2 radii, std::vector<Vec2>& out, int segments) const {
    // Segments by size on screen unless given (a ring's two edges need the same count).
    out.clear();
    float px = std::max(radii.x, radii.y) * scale_;
    int n = segments > 0 ? segments : std::clamp(static_cast<int>(px * 0.6f), 16, 96);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y});
    }
}

void Renderer::BuildShape(const Sprite& sprite, const Rect& r, Color color, bool flipX, bool flipY) {
    SDL_Color c = ToSdl(color);
    Vec2 ctr = r.Center();
    Vec2 half{r.w / 2, r.h / 2};
    auto quad = [&](Vec2 a, Vec2 b, Vec2 cc, Vec2 d) {
        verts_.push_back(MakeVertex(a, c));
        verts_.push_back(MakeVertex(b, c));
        verts_.push_back(MakeVertex(cc, c));
        verts_.push_back(MakeVertex(a, c));
        verts_.push_back(MakeVertex(cc, c));
        verts_.push_back(MakeVertex(d, c));
    };
    switch (sprite.shape) {
        case SpriteShape::Rect:
            quad({r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h});
            break;
        case SpriteShape::RoundedRect:
            AddRoundedRect(r, sprite.cornerRadius * std::min(r.w, r.h), c);
            break;
        case SpriteShape::Circle:
            EllipseOutline(ctr, half, outline_);
            AddFan(ctr, outline_, c);
            break;
        case SpriteShape::Ring: {
            float inner = 1 - math::Clamp01(sprite.ringThickness);
            EllipseOutline(ctr, half, outline2_);
            EllipseOutline(ctr, half * inner, outline_, static_cast<int>(outline2_.size()));
            AddRing(outline_, outline2_, c, c);
            break;
        }
        case SpriteShape::Triangle:
            verts_.push_back(MakeVertex({ctr.x, r.y}, c));
            verts_.push_back(MakeVertex({r.x + r.w, r.y + r.h}, c));
            verts_.push_back(MakeVertex({r.x, r.y + r.h}, c));
            break;
        case SpriteShape::Diamond:
            quad({ctr.x, r.y}, {r.x + r.w, ctr.y}, {ctr.x, r.y + r.h}, {r.x, ctr.y});
            break;
        case SpriteShape::Star: {
            outline_.clear();
            for (int i = 0; i < 10; ++i) {
                float a = (-90.f + 36.f * static_cast<float>(i)) * kDeg2Rad;
                float k = (i % 2 == 0) ? 1.f : 0.45f;
                outline_.push_back({ctr.x + std::cos(a) * half.x * k, ctr.y + std::sin(a) * half.y * k});
            }
            AddFan(ctr, outline_, c);
            break;
        }
        case SpriteShape::Image:
            verts_.push_back(MakeVertex({r.x, r.y}, c, 0, 0));
            verts_.push_back(MakeVertex({r.x + r.w, r.y}, c, 1, 0));
            verts_.push_back(MakeVertex({r.x + r.w, r.y + r.h}, c, 1, 1));
            verts_.push_back(MakeVertex({r.x, r.y}, c, 0, 0));
            verts_.push_back(MakeVertex({r.x + r.w, r.y + r.h}, c, 1, 1));
            verts_.push_back(MakeVertex({r.x, r.y + r.h}, c, 0, 1));
            break;
        case SpriteShape::None:
            break;
    }
    if (flipX || flipY) {
        for (auto& v : verts_) {
            if (flipX) v.position.x = 2 * ctr.x - v.position.x;
            if (flipY) v.position.y = 2 * ctr.y - v.position.y;
        }
    }
}

void Renderer::ClipVerts(const std::vector<Vec2>& convex) {
    // Sutherland-Hodgman: each triangle of verts_ is cut by the convex polygon; the pieces are fanned
    // into scratch_.
    float area = 0;
    for (size_t i = 0; i < convex.size(); ++i) area += Cross(convex[i], convex[(i + 1) % convex.size()]);
    float orient = area >= 0 ? 1.f : -1.f;
    for (size_t t = 0; t + 2 < verts_.size(); t += 3) {
        clipA_.assign(verts_.begin() + static_cast<long>(t), verts_.begin() + static_cast<long>(t) + 3);
        for (size_t e = 0; e < convex.size() && !clipA_.empty(); ++e) {
            Vec2 p = convex[e], q = convex[(e + 1) % convex.size()];
            Vec2 edge = q - p;
            auto dist = [&](const SDL_Vertex& v) {
                return orient * Cross(edge, Vec2{v.position.x, v.position.y} - p);
            };
            clipB_.clear();
            for (size_t i = 0; i < clipA_.size(); ++i) {
                const SDL_Vertex& s = clipA_[i];
                const SDL_Vertex& n = clipA_[(i + 1) % clipA_.size()];
                float ds = dist(s), dn = dist(n);
                if (ds >= 0) clipB_.push_back(s);
                if ((ds >= 0) != (dn >= 0)) clipB_.push_back(LerpVertex(s, n, ds / (ds - dn)));
            }
            std::swap(clipA_, clipB_);
        }
        for (size_t i = 1; i + 1 < clipA_.size(); ++i) {
            scratch_.push_back(clipA_[0]);
            scratch_.push_back(clipA_[i]);
            scratch_.push_back(clipA_[i + 1]);
        }
    }
}

void Renderer::ApplyFill(const Rect& r, const FillSpec& fill) {
    if (fill.method == FillMethod::None || fill.amount >= 1) return;
    if (fill.amount <= 0) {
        verts_.clear();
        return;
    }
    float a = fill.amount;
    scratch_.clear();
    switch (fill.method) {
        case FillMethod::Horizontal: {
            float x0 = fill.origin == 1 ? r.x + r.w * (1 - a) : r.x;
            float x1 = fill.origin == 1 ? r.x + r.w : r.x + r.w * a;
            clipPoly_ = {{x0, r.y - 1}, {x1, r.y - 1}, {x1, r.y + r.h + 1}, {x0, r.y + r.h + 1}};
            ClipVerts(clipPoly_);
            break;
        }
        case FillMethod::Vertical: {
            float y0 = fill.origin == 1 ? r.y : r.y + r.h * (1 - a);
            float y1 = fill.origin == 1 ? r.y + r.h * a : r.y + r.h;
            clipPoly_ = {{r.x - 1, y0}, {r.x + r.w + 1, y0}, {r.x + r.w + 1, y1}, {r.x - 1, y1}};
            ClipVerts(clipPoly_);
            break;
        }
        case FillMethod::Radial360: {
            // Screen angles (y down): 0 right, 90 bottom; clockwise on screen is increasing angle.
            static constexpr float kStart[4] = {90, 0, -90, 180};
            float start = kStart[std::clamp(fill.origin, 0, 3)];
            float sweep = a * 360.f * (fill.clockwise ? 1.f : -1.f);
            int chunks = static_cast<int>(std::ceil(std::fabs(sweep) / 90.f));
            Vec2 c = r.Center();
            float reach = (r.w + r.h) * 2 + 4;
            for (int k = 0; k < chunks; ++k) {
                float a0 = (start + sweep * static_cast<float>(k) / static_cast<float>(chunks)) * kDeg2Rad;
                float a1 =
                    (start + sweep * static_cast<float>(k + 1) / static_cast<float>(chunks)) * kDeg2Rad;
                clipPoly_ = {c,
                             {c.x + std::cos(a0) * reach, c.y + std::sin(a0) * reach},
                             {c.x + std::cos(a1) * reach, c.y + std::sin(a1) * reach}};
                ClipVerts(clipPoly_);
            }
            break;
        }
        case FillMethod::None:
            break;
    }
    std::swap(verts_, scratch_);
}

void Renderer::FinishGeometry(Vec2 pivot, float rotationDeg, SDL_Texture* texture) {
    if (verts_.empty()) return;
    // Counter-clockwise as seen on screen, like the world's rotation about z.
    float cs = 1, sn = 0;
    if (rotationDeg != 0) {
        cs = std::cos(rotationDeg * kDeg2Rad);
        sn = std::sin(rotationDeg * kDeg2Rad);
    }
    for (auto& v : verts_) v.position = Turned({v.position.x, v.position.y}, pivot, cs, sn);
    bool uniform = !texture;
    for (size_t i = 1; uniform && i < verts_.size(); ++i) {
        const SDL_Color &a = verts_[i].color, &b = verts_[0].color;
        uniform = a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    if (softwareRaster_ && uniform) {
        RasterSolid(verts_[0].color);
    } else {
        SDL_RenderGeometry(renderer_, texture, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
        sdlPending_ = true;
        if (log_) log_->AddGeometry(texture, verts_.data(), verts_.size(), clipPx_);
    }
    verts_.clear();
}

SDL_FPoint Renderer::Turned(Vec2 v, Vec2 pivot, float cs, float sn) const {
    // Counter-clockwise as seen on screen by the angle whose cosine and sine are given, about the pivot,
    // then to output pixels.
    float dx = v.x - pivot.x, dy = v.y - pivot.y;
    Vec2 p{pivot.x + dx * cs + dy * sn, pivot.y - dx * sn + dy * cs};
    return ToOutput(p);
}

SDL_Rect Renderer::PixelRect(const Rect& r, Vec2 pivot) const {
    // The pixels whose centres lie inside the unturned rectangle (placed as the triangles of the same
    // rectangle would be).
    SDL_FPoint a = Turned({r.x, r.y}, pivot, 1, 0), b = Turned({r.x + r.w, r.y + r.h}, pivot, 1, 0);
    int x0 = PixelEdge(a.x), y0 = PixelEdge(a.y);
    return {x0, y0, std::max(0, PixelEdge(b.x) - x0), std::max(0, PixelEdge(b.y) - y0)};
}

void Renderer::RasterSolid(SDL_Color c) {
    // The software renderer snaps triangle corners to whole pixels and drops thin slivers, which shows
    // as flat circles and seams. Solid shapes are therefore cut into pixel rows here: a pixel is inside
    // when its centre is, edges shared by two triangles give each pixel to exactly one of them, and the
    // spans of a row are merged so that a translucent shape blends once.
    Vec2 out = OutputSize();
    const int width = static_cast<int>(out.x), height = static_cast<int>(out.y);
    if (static_cast<int>(rowSpans_.size()) < height) rowSpans_.resize(static_cast<size_t>(height));
    for (size_t t = 0; t + 2 < verts_.size(); t += 3) {
        const SDL_FPoint p[3] = {verts_[t].position, verts_[t + 1].position, verts_[t + 2].position};
        float ymin = std::min({p[0].y, p[1].y, p[2].y}), ymax = std::max({p[0].y, p[1].y, p[2].y});
        int r0 = std::max(0, static_cast<int>(std::ceil(ymin - 0.5f)));
        int r1 = std::min(height, static_cast<int>(std::ceil(ymax - 0.5f)));
        for (int row = r0; row < r1; ++row) {
            float yc = static_cast<float>(row) + 0.5f;
            float xs[3];
            int n = 0;
            for (int e = 0; e < 3; ++e) {
                // Each edge is walked from its upper end, so a neighbour sharing it computes the same x.
                SDL_FPoint a = p[e], b = p[(e + 1) % 3];
                if (a.y == b.y) continue;
                if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
                float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
                if (yc < lo || yc >= hi) continue;
                xs[n++] = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            }
            if (n < 2) continue;
            float xl = std::min(xs[0], xs[1]), xr = std::max(xs[0], xs[1]);
            int c0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
            int c1 = std::min(width, static_cast<int>(std::ceil(xr - 0.5f)));
            if (c1 <= c0) continue;
            auto& spans = rowSpans_[static_cast<size_t>(row)];
            if (spans.empty()) touchedRows_.push_back(row);
            spans.emplace_back(c0, c1);
        }
    }
    spanRects_.clear();
    for (int row : touchedRows_) {
        auto& spans = rowSpans_[static_cast<size_t>(row)];
        std::sort(spans.begin(), spans.end());
        int x0 = spans[0].first, x1 = spans[0].second;
        for (size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].first <= x1) {
                x1 = std::max(x1, spans[i].second);
            } else {
                spanRects_.push_back({x0, row, x1 - x0, 1});
                x0 = spans[i].first;
                x1 = spans[i].second;
            }
        }
        spanRects_.push_back({x0, row, x1 - x0, 1});
        spans.clear();
    }
    touchedRows_.clear();
    EmitSpans(c);
}

// Pixel rows of shapes, for the software renderer.

void Renderer::SpanRows::Reset(int firstRow, int rowCount) {
    top = firstRow;
    left.assign(static_cast<size_t>(std::max(0, rowCount)), 0);
    right.assign(static_cast<size_t>(std::max(0, rowCount)), 0);
}

void Renderer::TurnOutline(const std::vector<Vec2>& outline, Vec2 pivot, float rotationDeg) {
    float cs = 1, sn = 0;
    if (rotationDeg != 0) {
        cs = std::cos(rotationDeg * kDeg2Rad);
        sn = std::sin(rotationDeg * kDeg2Rad);
    }
    turned_.clear();
    for (Vec2 p : outline) turned_.push_back(Turned(p, pivot, cs, sn));
}

void Renderer::ConvexRows(SpanRows& out) {
    // A convex outline (turned_, output pixels) crosses the centre line of each of its rows twice: the
    // row spans between the two crossings. Each edge is walked from its upper end, as the triangles'
    // edges are, so a shape drawn either way covers the same pixels.
    const int height = static_cast<int>(OutputSize().y), width = static_cast<int>(OutputSize().x);
    if (turned_.size() < 3) {
        out.Reset(0, 0);
        return;
    }
    float ymin = turned_[0].y, ymax = turned_[0].y;
    for (const SDL_FPoint& p : turned_) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const int r0 = std::max(0, PixelEdge(ymin)), r1 = std::min(height, PixelEdge(ymax));
    out.Reset(r0, r1 - r0);
    if (r1 <= r0) return;
    auto& lo = rowLeft_;
    auto& hi = rowRight_;
    lo.assign(static_cast<size_t>(r1 - r0), INFINITY);
    hi.assign(static_cast<size_t>(r1 - r0), -INFINITY);
    for (size_t e = 0; e < turned_.size(); ++e) {
        SDL_FPoint a = turned_[e], b = turned_[(e + 1) % turned_.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        const int e0 = std::max(r0, PixelEdge(a.y)), e1 = std::min(r1, PixelEdge(b.y));
        for (int row = e0; row < e1; ++row) {
            float yc = static_cast<float>(row) + 0.5f;
            float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            size_t i = static_cast<size_t>(row - r0);
            lo[i] = std::min(lo[i], x);
            hi[i] = std::max(hi[i], x);
        }
    }
    for (size_t i = 0; i < lo.size(); ++i) {
        if (!(lo[i] < hi[i])) continue;
        out.left[i] = std::clamp(PixelEdge(lo[i]), 0, width);
        out.right[i] = std::clamp(PixelEdge(hi[i]), 0, width);
    }
}

void Renderer::EllipseRows(SDL_FPoint c, float rx, float ry, SpanRows& out) const {
    // Pixels whose centres lie inside the axis-aligned ellipse (output pixels).
    const int height = static_cast<int>(OutputSize().y), width = static_cast<int>(OutputSize().x);
    if (!(rx > 0 && ry > 0)) {
        out.Reset(0, 0);
        return;
    }
    const int r0 = std::max(0, PixelEdge(c.y - ry)), r1 = std::min(height, PixelEdge(c.y + ry) + 1);
    out.Reset(r0, r1 - r0);
    for (int row = r0; row < r1; ++row) {
        float dy = static_cast<float>(row) + 0.5f - c.y;
        if (std::fabs(dy) >= ry) continue;
        float h = rx == ry ? std::sqrt(rx * rx - dy * dy) : rx * std::sqrt(1 - (dy / ry) * (dy / ry));
        size_t i = static_cast<size_t>(row - r0);
        out.left[i] = std::clamp(PixelEdge(c.x - h), 0, width);
        out.right[i] = std::clamp(PixelEdge(c.x + h), 0, width);
    }
}

void Renderer::EmitRows(const SpanRows& shape, const SpanRows* hole, const SpanRows* cover, SDL_Color c) {
    // Each row of the shape less the hole's row (a ring) and less the cover's row (what an opaque shape
    // drawn next will paint over anyway).
    spanRects_.clear();
    auto rowOf = [](const SpanRows* rows, int row, int& a, int& b) {
        a = b = 0;
        if (!rows || row < rows->top || row >= rows->bottom()) return;
        a = rows->left[static_cast<size_t>(row - rows->top)];
        b = rows->right[static_cast<size_t>(row - rows->top)];
    };
    for (int row = shape.top; row < shape.bottom(); ++row) {
        int x0 = shape.left[static_cast<size_t>(row - shape.top)];
        int x1 = shape.right[static_cast<size_t>(row - shape.top)];
        if (x1 <= x0) continue;
        int h0, h1, k0, k1;
        rowOf(hole, row, h0, h1);
        rowOf(cover, row, k0, k1);
        pieces_.clear();
        pieces_.emplace_back(x0, x1);
        for (auto [cut0, cut1] : {std::pair{h0, h1}, std::pair{k0, k1}}) {
            if (cut1 <= cut0) continue;
            size_t n = pieces_.size();
            for (size_t i = 0; i < n; ++i) {
                auto [a, b] = pieces_[i];
                if (cut1 <= a || cut0 >= b) continue;
                pieces_[i] = {a, std::max(a, cut0)};
                if (cut1 < b) pieces_.emplace_back(cut1, b);
            }
        }
        for (auto [a, b] : pieces_)
            if (b > a) spanRects_.push_back({a, row, b - a, 1});
    }
    EmitSpans(c);
}

void Renderer::BeforeOwnFill() {
    // SDL may still hold draws queued before ours: they must land first.
    if (sdlPending_) SDL_RenderFlush(renderer_);
    sdlPending_ = false;
}

void Renderer::EmitSpans(SDL_Color c) {
    // spanRects_, clipped, drawn in one go.
    if (recording_) {
        const size_t first = recording_->rects.size();
        recording_->rects.insert(recording_->rects.end(), spanRects_.begin(), spanRects_.end());
        JoinRows(recording_->rects, first);
        recording_->runs.push_back({c, first, recording_->rects.size() - first});
    }
    const int cx0 = clipPx_.x, cy0 = clipPx_.y, cx1 = clipPx_.x + clipPx_.w, cy1 = clipPx_.y + clipPx_.h;
    size_t n = 0;
    for (const SDL_Rect& r : spanRects_) {
        int x0 = std::max(r.x, cx0), x1 = std::min(r.x + r.w, cx1);
        int y0 = std::max(r.y, cy0), y1 = std::min(r.y + r.h, cy1);
        if (x1 > x0 && y1 > y0) spanRects_[n++] = {x0, y0, x1 - x0, y1 - y0};
    }
    spanRects_.resize(n);
    if (spanRects_.empty() || c.a == 0) return;
    if (log_) log_->AddFills(spanRects_.data(), spanRects_.size(), c);
    if (canvas_.attached()) {
        BeforeOwnFill();
        canvas_.FillRects(spanRects_.data(), spanRects_.size(), c);
        return;
    }
    // Opaque spans are plain fills, much faster than blending in the software renderer.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer_, spanRects_.data(), static_cast<int>(spanRects_.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sdlPending_ = true;
}

size_t Renderer::ShapeKeyHash::operator()(const ShapeKey& k) const {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t w : k.words) h = (h ^ w) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

bool Renderer::DrawCachedShape(const ShapeKey& key) {
    // The key ends with the canvas mapping, which every shape's pixels depend on.
    ShapeKey full = key;
    size_t n = full.words.size();
    full.words[n - 3] = std::bit_cast<uint32_t>(scale_);
    full.words[n - 2] = std::bit_cast<uint32_t>(offset_.x);
    full.words[n - 1] = std::bit_cast<uint32_t>(offset_.y);
    auto it = shapeCache_.find(full);
    if (it != shapeCache_.end()) {
        CachedShape& shape = it->second;
        shape.lastUsed = frameNo_;
        for (const ShapeRun& run : shape.runs) {
            spanRects_.assign(shape.rects.begin() + static_cast<long>(run.first),
                              shape.rects.begin() + static_cast<long>(run.first + run.count));
            EmitSpans(run.color);
        }
        return true;
    }
    if (shapeCache_.size() < kShapeCacheLimit) {
        recordingKey_ = full;
        recording_ = &shapeCache_[full];
        recording_->lastUsed = frameNo_;
    }
    return false;
}

void Renderer::EndCachedShape(bool keep) {
    if (recording_ && !keep) shapeCache_.erase(recordingKey_);
    recording_ = nullptr;
}

void Renderer::AgeShapeCache() {
    ++frameNo_;
    if (frameNo_ % kShapeCacheAge != 0 && shapeCache_.size() < kShapeCacheLimit) return;
    // Every so often, and whenever the cache is full, what was not drawn lately goes.
    uint64_t keepFrom = frameNo_ > kShapeCacheAge ? frameNo_ - kShapeCacheAge : 0;
    if (shapeCache_.size() >= kShapeCacheLimit) keepFrom = frameNo_ - 1;
    std::erase_if(shapeCache_, [keepFrom](const auto& entry) { return entry.second.lastUsed < keepFrom; });
}

void Renderer::EmitRect(const SDL_Rect& r, SDL_Color c) {
    spanRects_.clear();
    spanRects_.push_back(r);
    EmitSpans(c);
}

void Renderer::CopyTexture(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& dst, bool turnable,
                           double angle, SDL_RendererFlip flip) {
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    if (turnable)
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, flip);
    else
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    sdlPending_ = true;
    if (log_) log_->AddCopy(texture, mod, clipPx_, dst, turnable, angle, flip);
}

void Renderer::FillRect(const Rect& r, Color c) {
    if (!renderer_ || c.a <= 0) return;
    if (softwareRaster_) {
        EmitRect(PixelRect(r, r.Center()), ToSdl(c));
        return;
    }
    SDL_FPoint p = ToOutput({r.x, r.y});
    SDL_FRect out{p.x, p.y, r.w * scale_, r.h * scale_};
    SDL_Color k = ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(renderer_, &out);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::FillRoundedSoftware(const Rect& r, float radius, Color c, const Shadow* shadow) {
    ShapeKey key;
    KeyWriter w{key.words};
    w.Add(uint32_t{1});
    w.Add(r);
    w.Add(radius);
    w.Add(ToSdl(c));
    const bool shaded = shadow && shadow->color.a > 0;
    w.Add(uint32_t{shaded});
    if (shaded) {
        w.Add(shadow->color.r);
        w.Add(shadow->color.g);
        w.Add(shadow->color.b);
        w.Add(shadow->color.a);
        w.Add(shadow->offset.x);
        w.Add(shadow->offset.y);
        w.Add(shadow->blur);
    }
    if (DrawCachedShape(key)) return;
    FillRoundedRows(r, radius, c, shadow);
    EndCachedShape(true);
}

void Renderer::FillRoundedRows(const Rect& r, float radius, Color c, const Shadow* shadow) {
    // The panel's rows; under an opaque panel its shadow is drawn only where it shows (the fringe).
    SDL_Color panel = ToSdl(c);
    coverRows_.Reset(0, 0);
    if (panel.a > 0) {
        RoundedOutline(r, radius, outline_);
        TurnOutline(outline_, r.Center(), 0);
        ConvexRows(coverRows_);
    }
    if (shadow && shadow->color.a > 0) {
        const SpanRows* cover = panel.a == 255 ? &coverRows_ : nullptr;
        Rect s{r.x + shadow->offset.x, r.y + shadow->offset.y, r.w, r.h};
        float blur = std::max(0.f, shadow->blur);
        float rr = std::max(0.f, std::min(radius, std::min(s.w, s.h) / 2));
        RoundedOutline(s, rr, outline_);
        TurnOutline(outline_, s.Center(), 0);
        ConvexRows(holeRows_);
        EmitRows(holeRows_, nullptr, cover, ToSdl(shadow->color));
        constexpr int kBands = 8;
        for (int k = 0; k < kBands && blur > 0; ++k) {
            float e = blur * static_cast<float>(k + 1) / kBands;
            RoundedOutline({s.x - e, s.y - e, s.w + 2 * e, s.h + 2 * e}, rr + e, outline_);
            TurnOutline(outline_, s.Center(), 0);
            ConvexRows(shapeRows_);
            float alpha = shadow->color.a * (1 - (static_cast<float>(k) + 0.5f) / kBands);
            EmitRows(shapeRows_, &holeRows_, cover, ToSdl(shadow->color.WithAlpha(alpha)));
            std::swap(shapeRows_, holeRows_);
        }
    }
    if (panel.a > 0) EmitRows(coverRows_, nullptr, nullptr, panel);
}

void Renderer::FillRoundedRect(const Rect& r, float radius, Color c, const Shadow* shadow) {
    if (!renderer_) return;
    if (softwareRaster_) {
        FillRoundedSoftware(r, radius, c, shadow);
        return;
    }
    verts_.clear();
    if (shadow && shadow->color.a > 0) {
        // The shadow: the panel's shape, offset, fading to nothing over `blur` units around it in bands
        // of falling opacity (solid bands rasterize without seams everywhere).
        Rect s{r.x + shadow->offset.x, r.y + shadow->offset.y, r.w, r.h};
        float blur = std::max(0.f, shadow->blur);
        float rr = std::max(0.f, std::min(radius, std::min(s.w, s.h) / 2));
        AddRoundedRect(s, rr, ToSdl(shadow->color));
        FinishGeometry(s.Center(), 0, nullptr);
        constexpr int kBands = 8;
        RoundedOutline(s, rr, outline2_);
        for (int k = 0; k < kBands && blur > 0; ++k) {
            std::swap(outline_, outline2_);
            float e = blur * static_cast<float>(k + 1) / kBands;
            RoundedOutline({s.x - e, s.y - e, s.w + 2 * e, s.h + 2 * e}, rr + e, outline2_);
            float alpha = shadow->color.a * (1 - (static_cast<float>(k) + 0.5f) / kBands);
            SDL_Color band = ToSdl(shadow->color.WithAlpha(alpha));
            AddRing(outline_, outline2_, band, band);
            FinishGeometry(s.Center(), 0, nullptr);
        }
    }
    if (c.a > 0) {
        AddRoundedRect(r, radius, ToSdl(c));
        FinishGeometry(r.Center(), 0, nullptr);
    }
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& r, Color tint, float rotationDeg,
                          const FillSpec& fill, bool flipX, bool flipY) {
    if (!renderer_ || sprite.shape == SpriteShape::None || r.w == 0 || r.h == 0) return;
    Color c = Mul(sprite.tint, tint);
    if (c.a <= 0) return;
    verts_.clear();
    SDL_Texture* texture = nullptr;
    if (sprite.shape == SpriteShape::Image) {
        const ImageTexture* img = Image(sprite);
        texture = img->texture;
        if (!texture) return;
        if (img->placeholder) c = Color::White().WithAlpha(c.a);  // the checker shows whatever the tint
        if (fill.method == FillMethod::None || fill.amount >= 1) {
            SDL_FPoint p = ToOutput({r.x, r.y});
            SDL_FRect dst{p.x, p.y, r.w * scale_, r.h * scale_};
            int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            CopyTexture(texture, ToSdl(c), dst, true, -rotationDeg, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // Textured geometry takes its colour from the vertices alone.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else if (softwareRaster_ && DrawSoftwareShape(sprite, r, c, rotationDeg, fill, flipX, flipY)) {
        return;
    }
    BuildShape(sprite, r, c, flipX, flipY);
    ApplyFill(r, fill);
    FinishGeometry(r.Center(), rotationDeg, texture);
}

bool Renderer::DrawSoftwareShape(const Sprite& sprite, const Rect& r, Color color, float rotationDeg,
                                 const FillSpec& fill, bool flipX, bool flipY) {
    // The world moves from frame to frame; its shapes are cut as they come.
    if (drawingWorld_) return DrawSoftwareShapeRows(sprite, r, color, rotationDeg, fill, flipX, flipY);
    ShapeKey key;
    KeyWriter w{key.words};
    w.Add(uint32_t{2} | (uint32_t(sprite.shape) << 8) | (uint32_t(fill.method) << 16) |
          (uint32_t{flipX} << 24) | (uint32_t{flipY} << 25) | (uint32_t{fill.clockwise} << 26));
    w.Add(r);
    w.Add(ToSdl(color));
    w.Add(rotationDeg);
    w.Add(fill.amount);
    w.Add(static_cast<uint32_t>(fill.origin));
    w.Add(sprite.ringThickness);
    w.Add(sprite.cornerRadius);
    if (DrawCachedShape(key)) return true;
    const bool drawn = DrawSoftwareShapeRows(sprite, r, color, rotationDeg, fill, flipX, flipY);
    EndCachedShape(drawn);
    return drawn;
}

bool Renderer::DrawSoftwareShapeRows(const Sprite& sprite, const Rect& r, Color color, float rotationDeg,
                                     const FillSpec& fill, bool flipX, bool flipY) {
    // The shapes that need no triangles: false leaves the shape to them (stars, radial fills, turned
    // ellipses).
    const bool whole = fill.method == FillMethod::None || fill.amount >= 1;
    if (!whole && fill.amount <= 0) return true;
    const SDL_Color c = ToSdl(color);
    const Vec2 ctr = r.Center();
    switch (sprite.shape) {
        case SpriteShape::Rect: {
            if (rotationDeg != 0 || (!whole && fill.method == FillMethod::Radial360)) break;
            // A partial fill of a rectangle is a smaller rectangle.
            Rect part = r;
            if (!whole && fill.method == FillMethod::Horizontal) {
                float x0 = fill.origin == 1 ? r.x + r.w * (1 - fill.amount) : r.x;
                float x1 = fill.origin == 1 ? r.x + r.w : r.x + r.w * fill.amount;
                part = {x0, r.y, x1 - x0, r.h};
            } else if (!whole && fill.method == FillMethod::Vertical) {
                float y0 = fill.origin == 1 ? r.y : r.y + r.h * (1 - fill.amount);
                float y1 = fill.origin == 1 ? r.y + r.h * fill.amount : r.y + r.h;
                part = {r.x, y0, r.w, y1 - y0};
            }
            EmitRect(PixelRect(part, ctr), c);
            return true;
        }
        case SpriteShape::Circle:
        case SpriteShape::Ring: {
            if (!whole || (rotationDeg != 0 && r.w != r.h)) break;
            SDL_FPoint centre = ToOutput(ctr);
            float rx = std::fabs(r.w) / 2 * scale_, ry = std::fabs(r.h) / 2 * scale_;
            EllipseRows(centre, rx, ry, shapeRows_);
            if (sprite.shape == SpriteShape::Circle) {
                EmitRows(shapeRows_, nullptr, nullptr, c);
            } else {
                float inner = 1 - math::Clamp01(sprite.ringThickness);
                EllipseRows(centre, rx * inner, ry * inner, holeRows_);
                EmitRows(shapeRows_, &holeRows_, nullptr, c);
            }
            return true;
        }
        case SpriteShape::RoundedRect:
        case SpriteShape::Triangle:
        case SpriteShape::Diamond: {
            if (!whole) break;
            if (sprite.shape == SpriteShape::RoundedRect)
                RoundedOutline(r, sprite.cornerRadius * std::min(r.w, r.h), outline_);
            else if (sprite.shape == SpriteShape::Triangle)
                outline_ = {{ctr.x, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
            else
                outline_ = {{ctr.x, r.y}, {r.x + r.w, ctr.y}, {ctr.x, r.y + r.h}, {r.x, ctr.y}};
            for (Vec2& p : outline_) {
                if (flipX) p.x = 2 * ctr.x - p.x;
                if (flipY) p.y = 2 * ctr.y - p.y;
            }
            TurnOutline(outline_, ctr, rotationDeg);
            ConvexRows(shapeRows_);
            EmitRows(shapeRows_, nullptr, nullptr, c);
            return true;
        }
        default:
            break;
    }
    return false;
}

void Renderer::DrawFog(Vec2 centre, float radius, Color color, float edge) {
    if (!renderer_ || color.a <= 0) return;
    if (softwareRaster_) {
        // Exact circles row by row: quick for the full-screen dark, and the bands meet without gaps. A
        // fog planned with the ground layer is left only the columns that the layer could not darken.
        const FogPlan* plan = drawingPlannedFog_ ? &fogPlan_ : nullptr;
        if (!plan && radius <= 0) {
            FillRect({0, 0, kCanvasWidth, kCanvasHeight}, color);
            return;
        }
        if (plan) {
            // The soft rim blends as it is (its rows kept with the plan); of the dark beyond, only the
            // guarded columns are left.
            FogPlan& kept = fogPlan_;
            if (!kept.rimsValid) {
                kept.rims.resize(kept.rings.size() - 1);
                for (size_t r = 0; r + 1 < kept.rings.size(); ++r)
                    RingRects(kept.centre, kept.rings[r], kept.rims[r]);
                kept.rimsValid = true;
            }
            for (size_t r = 0; r + 1 < plan->rings.size(); ++r) {
                spanRects_.assign(kept.rims[r].begin(), kept.rims[r].end());
                EmitSpans(plan->rings[r].color);
            }
            spanRects_.assign(plan->left.back().begin(), plan->left.back().end());
            EmitSpans(plan->rings.back().color);
        } else {
            FogRings(radius, color, edge, rings_);
            for (const FogRing& ring : rings_) RingSpans(ToOutput(centre), ring);
        }
        return;
    }
    if (radius <= 0) {
        FillRect({0, 0, kCanvasWidth, kCanvasHeight}, color);
        return;
    }
    // Far enough to cover the canvas from the centre, wherever the centre is.
    float far = 0;
    const Vec2 corners[4] = {{0, 0}, {kCanvasWidth, 0}, {0, kCanvasHeight}, {kCanvasWidth, kCanvasHeight}};
    for (Vec2 k : corners) far = std::max(far, Vec2::Distance(k, centre));
    far += 8;
    float inner = std::max(0.f, radius - std::max(0.f, edge));
    constexpr int kBands = 12;
    // Rings share their edge points exactly (each is the unit circle scaled the same way), so the soft
    // rim's bands of rising opacity and the solid dark beyond meet without gaps.
    EllipseOutline({0, 0}, {1, 1}, clipPoly_, 128);
    auto ring = [&](float rad, std::vector<Vec2>& out) {
        out.clear();
        for (Vec2 d : clipPoly_) out.push_back({centre.x + d.x * rad, centre.y + d.y * rad});
    };
    ring(inner, outline2_);
    for (int k = 0; k < kBands && inner < radius; ++k) {
        std::swap(outline_, outline2_);
        ring(inner + (radius - inner) * static_cast<float>(k + 1) / kBands, outline2_);
        SDL_Color band = ToSdl(color.WithAlpha(color.a * (static_cast<float>(k) + 0.5f) / kBands));
        AddRing(outline_, outline2_, band, band);
        FinishGeometry(centre, 0, nullptr);
    }
    if (radius < far) {
        ring(radius, outline_);
        ring(far, outline2_);
        SDL_Color full = ToSdl(color);
        AddRing(outline_, outline2_, full, full);
        FinishGeometry(centre, 0, nullptr);
    }
}

void Renderer::RingSpans(SDL_FPoint c, const FogRing& ring) {
    RingRects(c, ring, spanRects_);
    EmitSpans(ring.color);
}

void Renderer::RingRects(SDL_FPoint c, const FogRing& ring, std::vector<SDL_Rect>& out) const {
    // The ring's pixels, one or two spans a row.
    const int height = static_cast<int>(OutputSize().y), width = static_cast<int>(OutputSize().x);
    int r0 = 0, r1 = height;
    if (ring.outer >= 0) {
        r0 = std::max(0, PixelEdge(c.y - ring.outer));
        r1 = std::min(height, PixelEdge(c.y + ring.outer) + 1);
    }
    out.clear();
    std::pair<int, int> spans[2];
    for (int row = r0; row < r1; ++row) {
        int n = RingRow(row, c, ring, width, spans);
        for (int i = 0; i < n; ++i) out.push_back({spans[i].first, row, spans[i].second - spans[i].first, 1});
    }
}

SDL_Texture* Renderer::Placeholder() {
    if (placeholder_) return placeholder_;
    // An 8 x 8 magenta and black checker, drawn with nearest sampling so it stays sharp.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2 == 0) ? 0xFFFF00FFu : 0xFF101010u;
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

size_t Renderer::placeholderCount() const {
    size_t n = 0;
    for (const auto& [path, img] : images_) n += img.placeholder;
    return n;
}

const Renderer::ImageTexture* Renderer::Image(const Sprite& sprite) {
    auto it = images_.find(sprite.path);
    if (it != images_.end()) return &it->second;
    std::string path = sprite.path;
    std::error_code ec;
    if (!path.empty() && !dataDir_.empty() && std::filesystem::path(path).is_relative() &&
        std::filesystem::exists(std::filesystem::path(dataDir_) / path, ec))
        path = (std::filesystem::path(dataDir_) / path).string();
    ImageTexture img;
    SDL_Surface* s = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (s) {
        img.texture = SDL_CreateTextureFromSurface(renderer_, s);
        img.w = s->w;
        img.h = s->h;
        SDL_FreeSurface(s);
        if (img.texture) {
            SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
        }
    }
    if (!img.texture) {
        Log::Warning("image not found or unreadable: " + (path.empty() ? std::string("(no path)") : path) +
                     " (" + IMG_GetError() + "); drawing a placeholder");
        img.texture = Placeholder();
        img.w = img.h = 8;
        img.placeholder = true;
    }
    return &images_.emplace(sprite.path, img).first->second;
}

// Text. Lines are rendered white at the output's pixel size (sharp at any window size) and tinted when
// drawn, so one texture serves every colour; the cache keeps the latest kTextCacheLimit lines.

const Renderer::TextTexture* Renderer::Text(std::string_view text, FontWeight weight, int pixelSize) {
    keyScratch_.clear();
    keyScratch_ += static_cast<char>('0' + static_cast<int>(weight));
    keyScratch_ += std::to_string(pixelSize);
    keyScratch_ += '\x1f';
    keyScratch_ += text;
    auto it = textCache_.find(keyScratch_);
    if (it != textCache_.end()) {
        textLru_.splice(textLru_.begin(), textLru_, it->second.lru);
        return &it->second;
    }
    TTF_Font* font = Fonts::Get(weight, pixelSize);
    if (!font) return nullptr;
    std::string s(text);
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    TextTexture tt;
    tt.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    tt.w = surf->w;
    tt.h = surf->h;
    if (tt.texture && canvas_.attached() && surf->format->format == SDL_PIXELFORMAT_ARGB8888)
        tt.pixels = surf;
    else
        SDL_FreeSurface(surf);
    if (!tt.texture) return nullptr;
    SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
    while (textCache_.size() >= kTextCacheLimit && !textLru_.empty()) {
        auto old = textCache_.find(textLru_.back());
        if (old != textCache_.end()) {
            SDL_DestroyTexture(old->second.texture);
            if (old->second.pixels) SDL_FreeSurface(old->second.pixels);
            textCache_.erase(old);
        }
        textLru_.pop_back();
    }
    textLru_.push_front(keyScratch_);
    tt.lru = textLru_.begin();
    return &textCache_.emplace(keyScratch_, tt).first->second;
}

void Renderer::DrawText(std::string_view text, FontWeight weight, float size, Color color, Vec2 topLeft) {
    if (!renderer_ || text.empty() || color.a <= 0) return;
    int px = std::max(1, static_cast<int>(std::lround(size * scale_)));
    const TextTexture* t = Text(text, weight, px);
    if (!t) return;
    SDL_FPoint p = ToOutput(topLeft);
    SDL_FRect dst{std::round(p.x), std::round(p.y), static_cast<float>(t->w), static_cast<float>(t->h)};
    if (t->pixels) {
        // Our own blend of the line, recorded as the copy SDL would make of it.
        const SDL_Color mod = ToSdl(color);
        BeforeOwnFill();
        canvas_.BlendImage(t->pixels, static_cast<int>(dst.x), static_cast<int>(dst.y), mod);
        if (log_) log_->AddCopy(t->texture, mod, clipPx_, dst, false, 0, SDL_FLIP_NONE);
        return;
    }
    CopyTexture(t->texture, ToSdl(color), dst, false, 0, SDL_FLIP_NONE);
}

void Renderer::DrawTextRuns(std::span<const TextRun> runs, Vec2 topLeft) {
    if (!renderer_) return;
    float ascent = 0;
    for (const TextRun& run : runs)
        ascent =
            std::max(ascent, Fonts::Ascent(run.weight, std::max(1, static_cast<int>(std::lround(run.size)))));
    float x = topLeft.x;
    for (const TextRun& run : runs) {
        int px = std::max(1, static_cast<int>(std::lround(run.size)));
        float a = Fonts::Ascent(run.weight, px);
        DrawText(run.text, run.weight, run.size, run.color, {x, topLeft.y + ascent - a});
        x += Fonts::Measure(run.text, run.weight, px).x;
    }
}

// Clipping: every draw stays inside the canvas area, and inside the innermost pushed rectangle.

void Renderer::ApplyClip() {
    if (!renderer_) return;
    Rect c{0, 0, kCanvasWidth, kCanvasHeight};
    if (!clipStack_.empty()) c = clipStack_.back();
    SDL_FPoint a = ToOutput({c.x, c.y});
    SDL_FPoint b = ToOutput({c.x + c.w, c.y + c.h});
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(b.x)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(b.y)) - r.y);
    SDL_RenderSetClipRect(renderer_, &r);
    Vec2 out = OutputSize();
    SDL_Rect whole{0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    if (!SDL_IntersectRect(&r, &whole, &clipPx_)) clipPx_ = {0, 0, 0, 0};
    canvas_.SetClip(clipPx_);
}

void Renderer::PushClipRect(const Rect& r) {
    Rect c = r;
    if (!clipStack_.empty()) {
        const Rect& top = clipStack_.back();
        float x0 = std::max(c.x, top.x), y0 = std::max(c.y, top.y);
        float x1 = std::min(c.x + c.w, top.x + top.w), y1 = std::min(c.y + c.h, top.y + top.h);
        c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clipStack_.push_back(c);
    ApplyClip();
}

void Renderer::PopClipRect() {
    if (!clipStack_.empty()) clipStack_.pop_back();
    ApplyClip();
}

}  // namespace engine
