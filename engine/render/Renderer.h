// The renderer: the engine module that owns the SDL window (or, headless, an offscreen software surface)
// and draws each frame: the world through the main camera, then whatever later modules (the UI) draw in
// their own Render phase, then the frame is presented at the end of the frame.
//
// Coordinates. Every drawing call takes canvas units: the 720 x 1280 portrait reference canvas, origin at
// the top left, x to the right, y down. The canvas is scaled uniformly to fit the output (the window's
// pixels, or the 720 x 1280 headless surface) and centred, with black bars on the sides that are left
// over (letterbox). `WindowToCanvas` / `CanvasToWindow` convert between window pixels (as SDL mouse
// events report them) and canvas units. The world is drawn by the camera into the same canvas: world
// units, y up, with the camera's orthographic size being half the canvas height in world units (see
// Camera.h). "Screen points" (what Camera::WorldToScreenPoint returns) are pixels of the canvas area of
// the output, origin at the bottom left, y up; without a renderer the screen is 720 x 1280.
//
// Draw order. The renderer's Order is the lowest, so its Render (clear + world sprites) runs before
// every other module's Render; a UI module with a higher Order draws its widgets afterwards by calling
// the drawing methods on Renderer::Active(). Without an opened renderer Active() is nullptr and nothing
// draws; tests need no renderer.
//
// Software drawing. On a software renderer (headless, or a window without a graphics card) solid shapes
// are cut into pixel rows here, a pixel being inside when its centre is: rectangles as whole rectangles,
// circles, ellipses and rings from their equations, other convex shapes from their outlines, the rest
// from triangles. Headless, those rows are written straight into the offscreen surface by SpanCanvas
// (opaque ones stored, translucent ones blended by a vector loop); in a window they go to SDL as
// rectangles. The opaque unturned rectangles and ellipses that open the world (the ground) are drawn as
// one layer, each pixel once, over the background colour, so nothing is painted where they will cover
// it (the fog's dark beyond its rim goes into that layer too where nothing else lies under it); and a
// shadow under an opaque panel is drawn only where the panel leaves it showing. Headless, lines of text
// are blended by SpanCanvas too, with the bytes SDL's copy would give; images are always copied by SDL.
// Work that gives the same rows as last frame is not done again: the UI's shapes keep their rows (rows
// of one colour that continue the columns above joined into taller rectangles), and the world's layer
// and fog plan are kept while nothing they depend on changes.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpanCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMeasure.h"

namespace engine {

class Camera;
class DrawLog;
class SpriteRenderer;

// How much of a sprite is drawn (progress bars, cool-down dials). Horizontal origin 0 is the left edge,
// 1 the right; vertical 0 the bottom, 1 the top; radial 0 bottom, 1 right, 2 top, 3 left, turning
// clockwise unless asked otherwise. amount is clamped to [0, 1].
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
struct FillSpec {
    FillMethod method = FillMethod::None;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

// A soft drop shadow under a rounded panel, in canvas units.
struct Shadow {
    Color color{0, 0, 0, 0.35f};
    Vec2 offset{0, 6};
    float blur = 14;
};

struct RendererOptions {
    bool headless = false;  // dummy video driver and an offscreen software surface
    int windowWidth = 450;  // initial window size (windowed only)
    int windowHeight = 800;
    std::string title;    // of the window
    std::string dataDir;  // relative image paths are looked up here
};

class Renderer : public EngineModule {
public:
    static constexpr float kCanvasWidth = 720;
    static constexpr float kCanvasHeight = 1280;

    Renderer() = default;
    ~Renderer() override;

    // The opened renderer, or nullptr.
    static Renderer* Active();

    // Opens the window or the headless surface. Returns false with a logged error (e.g. no display).
    bool Open(const RendererOptions& options);
    void Close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool headless() const { return headless_; }
    void SetDataDir(const std::string& dir) { dataDir_ = dir; }

    // Frame phases: Render clears and draws the world; EndFrame presents.
    void Render() override;
    void EndFrame() override;
    int Order() const override { return -1000; }

    // Writes the last frame as a PNG. Returns false with a logged error. Headless this reads the
    // offscreen surface; with a window it needs SetKeepLastFrame(true) beforehand (a presented window
    // buffer cannot be read back), or use RequestScreenshot before the frame.
    bool SaveScreenshot(const std::string& path);
    // With a window: copy every frame before presenting it, so that SaveScreenshot can write it later.
    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // Saves the next frame, after every module has drawn and before it is presented.
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
    // A copy of what the output holds now (ARGB8888, the caller frees it), or nullptr.
    SDL_Surface* CopyOutput();

    // Output (window pixels or surface) size and the canvas mapping.
    Vec2 OutputSize() const;
    // The canvas area of the output, in output pixels (x, y top left).
    Rect CanvasViewport() const;
    // The canvas fitted into an output of that many pixels: scaled uniformly and centred.
    static Rect FitCanvas(Vec2 outputSize);
    float CanvasScale() const;  // output pixels per canvas unit
    Vec2 WindowToCanvas(Vec2 windowPixel) const;
    // The engine's events ask the renderer, which owns the window, for the canvas point of a click.
    bool MapWindowToCanvas(Vec2& point) const override {
        point = WindowToCanvas(point);
        return true;
    }
    Vec2 CanvasToWindow(Vec2 canvasPoint) const;

    // Drawing in canvas units. Colours are multiplied with a sprite's own tint.
    void FillRect(const Rect& r, Color c);
    void FillRoundedRect(const Rect& r, float radius, Color c, const Shadow* shadow = nullptr);
    void DrawSprite(const Sprite& sprite, const Rect& r, Color tint = Color::White(), float rotationDeg = 0,
                    const FillSpec& fill = {}, bool flipX = false, bool flipY = false);
    // The fog: everything outside the circle darkens to `color`, with a soft edge of `edge` units inside
    // the circle's rim. Covers the whole canvas.
    void DrawFog(Vec2 centre, float radius, Color color, float edge);
    // Text: one line from its top left corner (the line's box, as MeasureText in TextMeasure.h reports
    // it).
    void DrawText(std::string_view text, FontWeight weight, float size, Color color, Vec2 topLeft);
    // Runs on one line sharing a baseline, from the line's top left corner.
    void DrawTextRuns(std::span<const TextRun> runs, Vec2 topLeft);
    // Clipping for scroll views; nested clips intersect.
    void PushClipRect(const Rect& r);
    void PopClipRect();

    // Counters for tests and benchmarks.
    size_t textCacheSize() const { return textCache_.size(); }
    size_t shapeCacheSize() const { return shapeCache_.size(); }
    // Images asked for so far, and how many of them were drawn as the placeholder (not found or unreadable).
    size_t imageCount() const { return images_.size(); }
    size_t placeholderCount() const;
    const std::string& dataDir() const { return dataDir_; }
    static constexpr size_t kTextCacheLimit = 512;
    // Benchmarks and tests: while a log is set, each frame's fills and copies are recorded into it (each
    // Render starts it afresh); Replay hands a recorded frame to SDL's own fills and copies.
    void SetDrawLog(DrawLog* log) { log_ = log; }
    void Replay(const DrawLog& log);

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // headless: the line's own pixels, blended by the span canvas
        int w = 0, h = 0;
        std::list<std::string>::iterator lru;
    };
    struct ImageTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
    };

    // A filled shape as pixel rows, in output pixels: row top + i covers columns [left[i], right[i]).
    struct SpanRows {
        int top = 0;
        std::vector<int> left, right;
        int bottom() const { return top + static_cast<int>(left.size()); }
        void Reset(int firstRow, int rowCount);
    };
    struct LayerRect {
        SDL_Rect px;  // the shape's bounds
        SDL_Color color;
        int ellipse = -1;  // an ellipse: its rows in layerEllipses_; else a rectangle
    };
    // The world's fog, when the opening layer can darken the ground under it ahead of time: wherever the
    // fog's dark outside (beyond the soft rim) lies over the layer and no sprite drawn between the two
    // can reach (each row less the boxes of those sprites), the layer stores the ground colour with the
    // fog already blended in, and the fog blends only the rest. The bytes are those of blending the fog
    // over it afterwards.
    // One ring of the fog in output pixels: pixel centres at least `inner` and less than `outer` from the
    // centre (outer < 0: no outer limit), blended with `color`.
    struct FogRing {
        float inner = 0, outer = -1;
        SDL_Color color{};
    };
    struct FogPiece {
        int x0, x1, ring;
    };
    struct FogPlan {
        bool active = false;
        const SpriteRenderer* fog = nullptr;
        SDL_FPoint centre{};
        std::vector<FogRing> rings;
        std::vector<std::vector<std::pair<int, int>>> guard;  // per row: columns sprites may touch
        std::vector<std::vector<FogPiece>> prefogged;         // per row: columns darkened by the layer
        std::vector<std::vector<SDL_Rect>> left;              // per ring: the guarded columns the fog blends
                                                              // (only the dark beyond is planned)
        std::vector<std::vector<SDL_Rect>> rims;              // per ring of the soft rim: its pixel rows
        bool rimsValid = false;
    };
    struct LayerBucket {
        SDL_Color color;
        std::vector<SDL_Rect> rects;
    };
    struct LayerSegment {
        int x0, x1, colour;  // colour: index into layerColours_
    };

    // The UI's shapes come back frame after frame with the same placement and colour: their pixel rows
    // (before clipping, each run with its colour) are kept under a key of everything that decides them,
    // and drawn again from there without being cut anew. Entries that go unused for a while are dropped.
    struct ShapeKey {
        std::array<uint32_t, 20> words{};
        bool operator==(const ShapeKey&) const = default;
    };
    struct ShapeKeyHash {
        size_t operator()(const ShapeKey& k) const;
    };
    struct ShapeRun {
        SDL_Color color;
        size_t first = 0, count = 0;
    };
    struct CachedShape {
        std::vector<SDL_Rect> rects;
        std::vector<ShapeRun> runs;
        uint64_t lastUsed = 0;
    };
    static constexpr size_t kShapeCacheLimit = 1024;
    static constexpr uint64_t kShapeCacheAge = 60;  // frames an unused entry is kept

    bool DrawCachedShape(const ShapeKey& key);  // true: drawn; else the next emits are recorded
    void EndCachedShape(bool keep);
    void AgeShapeCache();
    void UpdateViewport();
    void DrawWorld(Camera& camera, Color background);
    bool LayerShapeOf(const Camera& camera, SpriteRenderer& sr, LayerRect& out, bool& drawsNothing);
    void DrawOpaqueLayer();
    bool FogOf(const Camera& camera, SpriteRenderer& sr, Vec2& centre, float& radius, Color& color,
               float& edge) const;
    bool PlanFog(const Camera& camera, size_t first);
    void PlanFogRows();
    void AddLayerKey();
    void EmitLayerBuckets();
    void RingRects(SDL_FPoint centre, const FogRing& ring, std::vector<SDL_Rect>& out) const;
    void FogRings(float radius, Color color, float edge, std::vector<FogRing>& out) const;
    static int RingRow(int row, SDL_FPoint c, const FogRing& ring, int width, std::pair<int, int> spans[2]);
    void LayerBand(int y0, int y1);
    void DrawWorldSprite(const Camera& camera, SpriteRenderer& sr);
    bool DrawSoftwareShapeRows(const Sprite& sprite, const Rect& r, Color c, float rotationDeg,
                               const FillSpec& fill, bool flipX, bool flipY);
    bool DrawSoftwareShape(const Sprite& sprite, const Rect& r, Color c, float rotationDeg,
                           const FillSpec& fill, bool flipX, bool flipY);
    void FillRoundedSoftware(const Rect& r, float radius, Color c, const Shadow* shadow);
    void FillRoundedRows(const Rect& r, float radius, Color c, const Shadow* shadow);
    SDL_FPoint Turned(Vec2 p, Vec2 pivot, float cs, float sn) const;
    SDL_Rect PixelRect(const Rect& r, Vec2 pivot) const;
    void TurnOutline(const std::vector<Vec2>& outline, Vec2 pivot, float rotationDeg);
    void ConvexRows(SpanRows& out);  // of turned_
    void EllipseRows(SDL_FPoint centre, float rx, float ry, SpanRows& out) const;
    void EmitRows(const SpanRows& shape, const SpanRows* hole, const SpanRows* cover, SDL_Color c);
    void EmitSpans(SDL_Color c);
    void EmitRect(const SDL_Rect& r, SDL_Color c);
    void CopyTexture(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& dst, bool turnable, double angle,
                     SDL_RendererFlip flip);
    void BeforeOwnFill();
    void BuildShape(const Sprite& sprite, const Rect& r, Color c, bool flipX, bool flipY);
    void ApplyFill(const Rect& r, const FillSpec& fill);
    void ClipVerts(const std::vector<Vec2>& convex);
    void AddFan(Vec2 centre, const std::vector<Vec2>& outline, SDL_Color c);
    void AddRing(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, SDL_Color ci, SDL_Color co);
    void RoundedOutline(const Rect& r, float radius, std::vector<Vec2>& out) const;
    void AddRoundedRect(const Rect& r, float radius, SDL_Color c);
    void EllipseOutline(Vec2 centre, Vec2 radii, std::vector<Vec2>& out, int segments = 0) const;
    SDL_Texture* Placeholder();
    void FinishGeometry(Vec2 pivot, float rotationDeg, SDL_Texture* texture);
    void RasterSolid(SDL_Color c);
    void RingSpans(SDL_FPoint centre, const FogRing& ring);
    const ImageTexture* Image(const Sprite& sprite);
    const TextTexture* Text(std::string_view text, FontWeight weight, int pixelSize);
    SDL_FPoint ToOutput(Vec2 canvas) const;
    void ApplyClip();
    void DrawFrame();
    void FreeTextures();
    SDL_Surface* ReadOutput();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SpanCanvas canvas_;               // our own fills into surface_
    bool sdlPending_ = false;         // SDL draws queued since the last flush
    SDL_Rect clipPx_{0, 0, 0, 0};     // the clip in output pixels, inside the output
    DrawLog* log_ = nullptr;
    SDL_Surface* lastFrame_ = nullptr;  // windowed copy of the last frame (SetKeepLastFrame)
    bool keepLastFrame_ = false;
    bool softwareRaster_ = false;  // rasterize solid shapes into spans (software renderers leave gaps)
    std::vector<std::vector<std::pair<int, int>>> rowSpans_;
    std::vector<int> touchedRows_;
    std::vector<SDL_Rect> spanRects_;
    std::vector<SDL_FPoint> turned_;
    std::vector<float> rowLeft_, rowRight_;
    SpanRows shapeRows_, holeRows_, coverRows_;
    std::vector<LayerRect> layer_;
    std::vector<SpanRows> layerEllipses_;
    std::vector<LayerBucket> buckets_;  // per layer colour, then per colour and fog ring
    std::vector<SDL_Color> layerColours_;
    std::vector<int> layerColourOf_;
    std::vector<LayerSegment> segments_;
    std::vector<FogRing> rings_;
    FogPlan fogPlan_;
    bool drawingPlannedFog_ = false;
    std::vector<int> layerEdges_;
    // The world's opening layer and fog plan are worked out again only when something they depend on
    // changed: the layer's shapes and colours, the fog, the boxes of the sprites between them, the clip.
    std::vector<uint32_t> worldKey_, lastWorldKey_;
    bool lastWorldValid_ = false;
    std::vector<SDL_Rect> guardBoxes_;
    std::vector<std::pair<int, int>> covered_, pieces_;
    bool headless_ = false;
    bool videoStarted_ = false;
    bool frameDrawn_ = false;
    float scale_ = 1;  // output pixels per canvas unit, this frame
    Vec2 offset_{};    // output pixel of the canvas origin, this frame
    std::string screenshotPath_;
    std::string dataDir_;
    std::vector<Rect> clipStack_;
    std::vector<SDL_Vertex> verts_, scratch_, clipA_, clipB_;
    std::vector<Vec2> outline_, outline2_, clipPoly_;
    std::vector<SpriteRenderer*> visible_;
    std::unordered_map<std::string, TextTexture> textCache_;
    std::list<std::string> textLru_;  // most recent first
    std::string keyScratch_;
    std::unordered_map<std::string, ImageTexture> images_;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<ShapeKey, CachedShape, ShapeKeyHash> shapeCache_;
    CachedShape* recording_ = nullptr;  // the entry the emits go into, while a shape is first drawn
    ShapeKey recordingKey_;
    uint64_t frameNo_ = 0;
    bool drawingWorld_ = false;
};

}  // namespace engine
