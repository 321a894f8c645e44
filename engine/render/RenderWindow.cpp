/*
 * Opens either a window or an offscreen surface and hides the difference behind one SDL renderer.
 * UpdateViewport fixes the scale and offset that drawing uses, while the mouse and viewport
 * conversions work from the output's current size. During a frame, SDL's queue and our own fills
 * can reach the same surface, so the queue is flushed before pixels are read back. EndFrame copies
 * and saves before it presents, because a window's buffer need not survive that. Close undoes
 * whatever part of Open was reached.
 */
#include "engine/render/RenderWindow.h"

#include <SDL_image.h>

#include "engine/util/Log.h"

namespace engine {

bool RenderWindow::Open(const RendererOptions& options) {
    // Opening again replaces the earlier output, so textures made with the old renderer are gone
    // after this call.
    Close();
    headless_ = options.headless;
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
        // Our fills and SDL's renderer now write to the same pixels, which is why BeforeOwnFill is
        // needed.
        canvas_.Attach(surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot open the video: ") + SDL_GetError());
            return false;
        }
        // Set as soon as the video runs, so the Close calls in the failures below also shut it
        // down.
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
        // Without a usable accelerated driver the window still opens, drawn by SDL's software
        // renderer.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
            Close();
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // True for a window as well when its renderer turned out to be a software one.
    softwareRaster_ =
        headless_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    IMG_Init(IMG_INIT_PNG);
    UpdateViewport();
    return true;
}

// The renderer goes first because it draws into the window or surface freed after it. The span
// canvas lets go of the surface before that is freed. Each pointer is cleared, so calling this
// twice, or after a half-finished Open, does no harm.
void RenderWindow::Close() {
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        IMG_Quit();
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
}

// The canvas mapping.

Vec2 RenderWindow::OutputSize() const {
    // With nothing open the size comes out as 0 x 0, which FitCanvas turns into an empty viewport.
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Rect RenderWindow::CanvasViewport() const {
    return FitCanvas(OutputSize());
}

Rect RenderWindow::FitCanvas(Vec2 out) {
    if (out.x <= 0 || out.y <= 0) return {0, 0, 0, 0};
    // The tighter direction decides. For an output of 1080 x 1280 the ratios are 1.5 and 1, so the
    // canvas stays 720 wide, with a bar of 180 on each side.
    float s = std::min(out.x / kCanvasWidth, out.y / kCanvasHeight);
    float w = kCanvasWidth * s, h = kCanvasHeight * s;
    return {(out.x - w) / 2, (out.y - h) / 2, w, h};
}

float RenderWindow::CanvasScale() const {
    Rect v = CanvasViewport();
    // Falls back to 1 with an empty viewport, so callers can divide by it.
    return v.w > 0 ? v.w / kCanvasWidth : 1;
}

// Goes from window units to output pixels, then takes off the bars and the scale. In a 450 x 800
// window with a 900 x 1600 output, (225, 400) becomes (450, 800) and, at scale 1.25, the canvas
// centre (360, 640). Points on the bars give values outside the canvas and are not clamped.
Vec2 RenderWindow::WindowToCanvas(Vec2 windowPixel) const {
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

// The inverse of WindowToCanvas, with the steps in reverse order: scale and bars first, then the
// ratio of window to output.
Vec2 RenderWindow::CanvasToWindow(Vec2 canvasPoint) const {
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

// To be called after the output changes size. Until then, ToOutput and all that builds on it keep
// the previous mapping.
void RenderWindow::UpdateViewport() {
    Rect v = CanvasViewport();
    scale_ = v.w > 0 ? v.w / kCanvasWidth : 1;
    offset_ = {v.x, v.y};
}

SDL_Rect RenderWindow::PixelRect(const Rect& r, Vec2 pivot) const {
    // Cosine 1 and sine 0 mean no turn. Going through Turned keeps the rounding the same as for
    // triangle corners.
    SDL_FPoint a = Turned({r.x, r.y}, pivot, 1, 0), b = Turned({r.x + r.w, r.y + r.h}, pivot, 1, 0);
    // An output span from 10.4 to 12.6 has edges 10 and 13, so it covers pixels 10, 11 and 12.
    // Rectangles that share an edge neither overlap nor leave a gap, and one that contains no
    // pixel centre gets size 0.
    int x0 = PixelEdge(a.x), y0 = PixelEdge(a.y);
    return {x0, y0, std::max(0, PixelEdge(b.x) - x0), std::max(0, PixelEdge(b.y) - y0)};
}

// Reading the output back.

void RenderWindow::EndFrame() {
    if (!renderer_) return;
    // Headless needs no copy, as its surface keeps the frame.
    if (!headless_ && keepLastFrame_) {
        if (lastFrame_) SDL_FreeSurface(lastFrame_);
        lastFrame_ = ReadOutput();
    }
    // Runs after the copy above, so a kept frame is the one saved. Clearing the path makes a
    // request good for one frame.
    if (!screenshotPath_.empty()) {
        SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    if (headless_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

// Needs an open renderer. The flush brings queued draws into the output before it is read, so
// nothing is pending afterwards. The caller owns the surface, which is null if it could not be
// made or read.
SDL_Surface* RenderWindow::ReadOutput() {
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

bool RenderWindow::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        Log::Error("cannot save a screenshot to " + path + ": no renderer is open");
        return false;
    }
    SDL_RenderFlush(renderer_);
    bool ok = false;
    if (surface_) {
        ok = IMG_SavePNG(surface_, path.c_str()) == 0;
    } else if (lastFrame_) {
        // The kept copy is preferred, since after presenting the window's buffer may no longer
        // hold the frame.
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

}  // namespace engine
