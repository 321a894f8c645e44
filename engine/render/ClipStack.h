// Clipping for scroll views: a stack of canvas rectangles, each cut to the one below it, and the
// innermost of them (or, with none pushed, the canvas) as output pixels inside the output, which SDL and
// our own fills keep to. Every frame starts with the stack empty.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RenderWindow;

class ClipStack {
public:
    // The start of a frame: nothing pushed, and the whole output open (the letterbox too).
    void Reset(RenderWindow& window);
    void Push(const Rect& r, RenderWindow& window);
    void Pop(RenderWindow& window);
    // Hands the innermost clip to SDL and to the span canvas (nothing while the window is closed).
    void Apply(RenderWindow& window);
    // The clip in output pixels.
    const SDL_Rect& pixels() const { return clipPx_; }

private:
    std::vector<Rect> stack_;
    SDL_Rect clipPx_{0, 0, 0, 0};
};

}  // namespace engine
