// The headless renderer's own fills: rows of pixels and whole rectangles of one colour written straight
// into the offscreen 32-bit surface. Opaque colours are stored; translucent ones are blended by a loop
// that works on eight pixels at a time. The blend gives exactly the bytes of SDL's blended fill (each
// channel d * (255 - a) / 255 + c * a / 255 with the alpha channel taking a, both divisions rounded
// down), so a frame looks the same whichever of the two drew it, and it is several times faster. Every
// fill is clipped to the clip rectangle, which always lies inside the surface. Lines of text are blended
// here too, with the bytes of SDL's copy of them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine {

class SpanCanvas {
public:
    // The surface to draw into (32 bits a pixel, as SDL_CreateRGBSurfaceWithFormat makes it), or nullptr.
    void Attach(SDL_Surface* surface);
    bool attached() const { return surface_ != nullptr; }
    void SetClip(const SDL_Rect& clip);
    void ResetClip();
    const SDL_Rect& clip() const { return clip_; }

    // Pixels [x0, x1) of row y, and the rectangle [x0, x1) x [y0, y1).
    void FillSpan(int y, int x0, int x1, SDL_Color c);
    void FillRect(int x0, int y0, int x1, int y1, SDL_Color c);
    // Rectangles (rows, or rows joined into taller rectangles) of one colour.
    void FillRects(const SDL_Rect* rects, size_t count, SDL_Color c);
    // An ARGB8888 picture (a line of text) placed unscaled with its top left at (x, y), blended by its
    // own alpha with its colour and alpha multiplied by `mod`: the bytes of SDL's software copy of the
    // same picture as a blended texture (which takes one rounding when `mod` is opaque white and
    // another otherwise). Wholly transparent stretches are passed over four pixels at a time.
    void BlendImage(const SDL_Surface* image, int x, int y, SDL_Color mod);

    // The loops themselves, on `n` pixels of the surface's format: `value` is the mapped colour for the
    // store, `premultiplied` the colour times its alpha (alpha itself in the alpha byte) for the blend.
    static void StoreRow(uint32_t* px, int n, uint32_t value);
    static void BlendRow(uint32_t* px, int n, uint32_t premultiplied, unsigned alpha);

private:
    void Fill(int x0, int y0, int x1, int y1, uint32_t value, unsigned alpha);
    uint32_t Pixel(SDL_Color c, bool premultiply) const;
    uint32_t* Row(int y) const;

    SDL_Surface* surface_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace engine
