// The output the frame is drawn into: the SDL window with its renderer or, headless, an offscreen
// software surface of the canvas's size (filled by our own SpanCanvas as well as by SDL), and the
// mapping of the 720 x 1280 canvas onto the output's pixels: scaled uniformly to fit and centred, with
// black bars where the output is left over (letterbox). It also reads the output back for screenshots.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/SpanCanvas.h"

namespace engine {

struct RendererOptions {
    bool headless = false;  // dummy video driver and an offscreen software surface
    int windowWidth = 450;  // initial window size (windowed only)
    int windowHeight = 800;
    std::string title;    // of the window
    std::string dataDir;  // relative image paths are looked up here
};

class RenderWindow {
public:
    static constexpr float kCanvasWidth = 720;
    static constexpr float kCanvasHeight = 1280;

    RenderWindow() = default;
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;
    ~RenderWindow() { Close(); }

    // Opens the window or the headless surface. Returns false with a logged error (e.g. no display).
    bool Open(const RendererOptions& options);
    void Close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool headless() const { return headless_; }
    // Solid shapes are cut into pixel rows by us (software renderers leave gaps between triangles).
    bool softwareRaster() const { return softwareRaster_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // Headless: our own fills straight into the offscreen surface; else not attached.
    SpanCanvas& canvas() { return canvas_; }

    // Output (window pixels or surface) size and the canvas mapping.
    Vec2 OutputSize() const;
    Rect CanvasViewport() const;
    static Rect FitCanvas(Vec2 outputSize);
    float CanvasScale() const;
    Vec2 WindowToCanvas(Vec2 windowPixel) const;
    Vec2 CanvasToWindow(Vec2 canvasPoint) const;

    // The mapping drawn with this frame, taken from the output's size by UpdateViewport.
    void UpdateViewport();
    float scale() const { return scale_; }   // output pixels per canvas unit
    Vec2 offset() const { return offset_; }  // output pixel of the canvas origin
    SDL_FPoint ToOutput(Vec2 canvas) const {
        return {offset_.x + canvas.x * scale_, offset_.y + canvas.y * scale_};
    }
    // Turned counter-clockwise as seen on screen by the angle whose cosine and sine are given, about the
    // pivot, then to output pixels.
    SDL_FPoint Turned(Vec2 v, Vec2 pivot, float cs, float sn) const {
        float dx = v.x - pivot.x, dy = v.y - pivot.y;
        Vec2 p{pivot.x + dx * cs + dy * sn, pivot.y - dx * sn + dy * cs};
        return ToOutput(p);
    }
    // The pixels whose centres lie inside the unturned rectangle (placed as the triangles of the same
    // rectangle would be).
    SDL_Rect PixelRect(const Rect& r, Vec2 pivot) const;
    // The first pixel whose centre lies at or beyond the coordinate v (output pixels).
    static int PixelEdge(float v) { return static_cast<int>(std::ceil(v - 0.5f)); }

    // SDL's queue: SdlDrew after a draw handed to SDL; BeforeOwnFill before writing pixels ourselves, so
    // that what SDL still holds lands first.
    void SdlDrew() { sdlPending_ = true; }
    void BeforeOwnFill() {
        if (sdlPending_) SDL_RenderFlush(renderer_);
        sdlPending_ = false;
    }

    // The end of a frame: kept for a later screenshot (SetKeepLastFrame), saved if one was asked for,
    // then presented.
    void EndFrame();
    bool SaveScreenshot(const std::string& path);
    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
    // A copy of what the output holds now (ARGB8888, the caller frees it), or nullptr.
    SDL_Surface* CopyOutput() { return renderer_ ? ReadOutput() : nullptr; }

private:
    SDL_Surface* ReadOutput();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;    // headless target
    SpanCanvas canvas_;                 // our own fills into surface_
    bool sdlPending_ = false;           // SDL draws queued since the last flush
    SDL_Surface* lastFrame_ = nullptr;  // windowed copy of the last frame (SetKeepLastFrame)
    bool keepLastFrame_ = false;
    bool softwareRaster_ = false;
    bool headless_ = false;
    bool videoStarted_ = false;
    float scale_ = 1;  // output pixels per canvas unit, this frame
    Vec2 offset_{};    // output pixel of the canvas origin, this frame
    std::string screenshotPath_;
};

}  // namespace engine
