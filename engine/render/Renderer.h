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
//
// Its pieces. The renderer coordinates the classes that do each job: RenderWindow (the window or surface and
// the canvas mapping), ClipStack, ShapeGeometry (shapes as triangles), ShapeRaster (shapes as pixel
// rows), ShapeCache (the UI's kept rows), WorldLayer (the world's opening layer and the fog planned with
// it), TextCache and ImageCache. Every fill of pixel rows goes through one place (EmitSpans), which
// clips, records for the shape cache and the draw log, and writes into the span canvas or hands the
// rows to SDL.
#pragma once

#include <SDL.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/ClipStack.h"
#include "engine/render/Fonts.h"
#include "engine/render/ImageCache.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/WorldLayer.h"

namespace engine {

class Camera;
class DrawLog;
class SpriteRenderer;

// A soft drop shadow under a rounded panel, in canvas units.
struct Shadow {
    Color color{0, 0, 0, 0.35f};
    Vec2 offset{0, 6};
    float blur = 14;
};

class Renderer : public EngineModule {
public:
    static constexpr float kCanvasWidth = RenderWindow::kCanvasWidth;
    static constexpr float kCanvasHeight = RenderWindow::kCanvasHeight;

    Renderer() = default;
    ~Renderer() override;

    // The opened renderer, or nullptr.
    static Renderer* Active();

    // Opens the window or the headless surface. Returns false with a logged error (e.g. no display).
    bool Open(const RendererOptions& options);
    void Close();
    bool isOpen() const { return window_.isOpen(); }
    bool headless() const { return window_.headless(); }
    void SetDataDir(const std::string& dir) { images_.SetDataDir(dir); }

    // Frame phases: Render clears and draws the world; EndFrame presents.
    void Render() override;
    void EndFrame() override { window_.EndFrame(); }
    int Order() const override { return -1000; }

    // Writes the last frame as a PNG. Returns false with a logged error. Headless this reads the
    // offscreen surface; with a window it needs SetKeepLastFrame(true) beforehand (a presented window
    // buffer cannot be read back), or use RequestScreenshot before the frame.
    bool SaveScreenshot(const std::string& path) { return window_.SaveScreenshot(path); }
    // With a window: copy every frame before presenting it, so that SaveScreenshot can write it later.
    void SetKeepLastFrame(bool keep) { window_.SetKeepLastFrame(keep); }
    // Saves the next frame, after every module has drawn and before it is presented.
    void RequestScreenshot(const std::string& path) { window_.RequestScreenshot(path); }
    // A copy of what the output holds now (ARGB8888, the caller frees it), or nullptr.
    SDL_Surface* CopyOutput() { return window_.CopyOutput(); }

    // Output (window pixels or surface) size and the canvas mapping.
    Vec2 OutputSize() const { return window_.OutputSize(); }
    // The canvas area of the output, in output pixels (x, y top left).
    Rect CanvasViewport() const { return window_.CanvasViewport(); }
    // The canvas fitted into an output of that many pixels: scaled uniformly and centred.
    static Rect FitCanvas(Vec2 outputSize) { return RenderWindow::FitCanvas(outputSize); }
    float CanvasScale() const { return window_.CanvasScale(); }  // output pixels per canvas unit
    Vec2 WindowToCanvas(Vec2 windowPixel) const { return window_.WindowToCanvas(windowPixel); }
    // The engine's events ask the renderer, which owns the window, for the canvas point of a click.
    bool MapWindowToCanvas(Vec2& point) const override {
        point = window_.WindowToCanvas(point);
        return true;
    }
    Vec2 CanvasToWindow(Vec2 canvasPoint) const { return window_.CanvasToWindow(canvasPoint); }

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
    void PushClipRect(const Rect& r) { clip_.Push(r, window_); }
    void PopClipRect() { clip_.Pop(window_); }

    // Counters for tests and benchmarks.
    size_t textCacheSize() const { return texts_.size(); }
    size_t shapeCacheSize() const { return shapes_.size(); }
    // Images asked for so far, and how many of them were drawn as the placeholder (not found or unreadable).
    size_t imageCount() const { return images_.size(); }
    size_t placeholderCount() const { return images_.placeholderCount(); }
    const std::string& dataDir() const { return images_.dataDir(); }
    static constexpr size_t kTextCacheLimit = TextCache::kLimit;
    // Benchmarks and tests: while a log is set, each frame's fills and copies are recorded into it (each
    // Render starts it afresh); Replay hands a recorded frame to SDL's own fills and copies.
    void SetDrawLog(DrawLog* log) { log_ = log; }
    void Replay(const DrawLog& log);

private:
    bool DrawCachedShape(const ShapeCache::Key& key);  // true: drawn; else the next emits are recorded
    void EndCachedShape(bool keep) { shapes_.End(keep); }
    void DrawWorld(Camera& camera, Color background);
    void DrawWorldSprite(const Camera& camera, SpriteRenderer& sr);
    void EmitLayerBuckets();
    bool DrawSoftwareShapeRows(const Sprite& sprite, const Rect& r, Color c, float rotationDeg,
                               const FillSpec& fill, bool flipX, bool flipY);
    bool DrawSoftwareShape(const Sprite& sprite, const Rect& r, Color c, float rotationDeg,
                           const FillSpec& fill, bool flipX, bool flipY);
    void FillRoundedSoftware(const Rect& r, float radius, Color c, const Shadow* shadow);
    void FillRoundedRows(const Rect& r, float radius, Color c, const Shadow* shadow);
    void FinishGeometry(Vec2 pivot, float rotationDeg, SDL_Texture* texture);
    void EmitRows(const SpanRows& shape, const SpanRows* hole, const SpanRows* cover, SDL_Color c);
    void EmitSpans(SDL_Color c);
    void EmitRect(const SDL_Rect& r, SDL_Color c);
    void CopyTexture(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& dst, bool turnable, double angle,
                     SDL_RendererFlip flip);
    void FreeTextures();

    RenderWindow window_;
    ClipStack clip_;
    ShapeGeometry geometry_;
    ShapeRaster raster_;
    ShapeCache shapes_;
    WorldLayer world_;
    TextCache texts_;
    ImageCache images_;
    DrawLog* log_ = nullptr;
    // The rows of the fill in hand (output pixels), and the rows of the shapes being cut.
    std::vector<SDL_Rect> spanRects_;
    SpanRows shapeRows_, holeRows_, coverRows_;
    std::vector<Vec2> outline_, outline2_, unitCircle_;
    std::vector<WorldLayer::FogRing> rings_;
    std::vector<SpriteRenderer*> visible_;
    bool drawingWorld_ = false;
    bool drawingPlannedFog_ = false;
};

}  // namespace engine
