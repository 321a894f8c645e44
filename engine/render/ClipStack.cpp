/*
 * Nested clip rectangles are kept in canvas units, and the innermost is applied in output pixels
 * to both the SDL renderer and the window's canvas. Push stores the intersection with the
 * rectangle below, so the top alone describes the whole clip and Pop only has to reapply what
 * remains.
 */
#include "engine/render/ClipStack.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderWindow.h"

namespace engine {

void ClipStack::Reset(RenderWindow& window) {
    stack_.clear();
    SDL_RenderSetClipRect(window.sdl(), nullptr);
    Vec2 out = window.OutputSize();
    clipPx_ = {0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    window.canvas().ResetClip();
}

void ClipStack::Apply(RenderWindow& window) {
    if (!window.isOpen()) return;
    // With nothing pushed the clip is the canvas area, whereas Reset lifts SDL's clip altogether.
    Rect c{0, 0, RenderWindow::kCanvasWidth, RenderWindow::kCanvasHeight};
    if (!stack_.empty()) c = stack_.back();
    SDL_FPoint a = window.ToOutput({c.x, c.y});
    SDL_FPoint b = window.ToOutput({c.x + c.w, c.y + c.h});
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
    // Edges round outwards so partly covered pixels stay visible: from 10.4 to 20.2 gives x = 10
    // and w = 21 - 10 = 11.
    r.w = std::max(0, static_cast<int>(std::ceil(b.x)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(b.y)) - r.y);
    SDL_RenderSetClipRect(window.sdl(), &r);
    Vec2 out = window.OutputSize();
    SDL_Rect whole{0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    if (!SDL_IntersectRect(&r, &whole, &clipPx_)) clipPx_ = {0, 0, 0, 0};
    window.canvas().SetClip(clipPx_);
}

void ClipStack::Push(const Rect& r, RenderWindow& window) {
    Rect c = r;
    if (!stack_.empty()) {
        const Rect& top = stack_.back();
        float x0 = std::max(c.x, top.x), y0 = std::max(c.y, top.y);
        float x1 = std::min(c.x + c.w, top.x + top.w), y1 = std::min(c.y + c.h, top.y + top.h);
        // Rectangles that do not meet give size 0 rather than a negative one: spans 0 to 10 and 20
        // to 30 yield x = 20, width 0.
        c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    stack_.push_back(c);
    Apply(window);
}

void ClipStack::Pop(RenderWindow& window) {
    if (!stack_.empty()) stack_.pop_back();
    Apply(window);
}

}  // namespace engine
