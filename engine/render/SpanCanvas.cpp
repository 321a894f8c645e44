#include "engine/render/SpanCanvas.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Sixteen bytes (four pixels), the same widened to 16 bits a byte, and four whole pixels; the compiler
// turns arithmetic on these into vector instructions whatever the optimisation level.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint16_t Words16 __attribute__((vector_size(32)));
typedef uint32_t Pixels4 __attribute__((vector_size(16)));

// One pixel: its four bytes as two pairs of 16-bit lanes in one 32-bit word, each lane multiplied by
// 255 - alpha (at most 65025, so no lane spills into the next) and divided by 255.
inline uint32_t BlendOne(uint32_t p, uint32_t premultiplied, uint32_t inverse) {
    uint32_t lo = (p & 0x00FF00FFu) * inverse, hi = ((p >> 8) & 0x00FF00FFu) * inverse;
    lo = ((lo + 0x00010001u + ((lo >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    hi = (hi + 0x00010001u + ((hi >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return (lo | hi) + premultiplied;
}

// Four pixels at once, as BlendOne does each of them (`inverse` holds 255 - alpha in every lane).
inline Bytes16 BlendFour(Bytes16 d, Bytes16 source, const Words16& inverse) {
    Words16 w = __builtin_convertvector(d, Words16) * inverse;
    w = (w + 1 + (w >> 8)) >> 8;
    return __builtin_convertvector(w, Bytes16) + source;
}

// The blend of one row with the constants made once for a whole fill: eight pixels a step while they
// last (two independent halves keep the multipliers busy), then four, then one by one.
inline void BlendPixels(uint32_t* px, int n, Bytes16 source, uint32_t premultiplied, const Words16& inverse) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Bytes16 a, b;
        std::memcpy(&a, px + i, 16);
        std::memcpy(&b, px + i + 4, 16);
        a = BlendFour(a, source, inverse);
        b = BlendFour(b, source, inverse);
        std::memcpy(px + i, &a, 16);
        std::memcpy(px + i + 4, &b, 16);
    }
    if (i + 4 <= n) {
        Bytes16 a;
        std::memcpy(&a, px + i, 16);
        a = BlendFour(a, source, inverse);
        std::memcpy(px + i, &a, 16);
        i += 4;
    }
    for (; i < n; ++i) px[i] = BlendOne(px[i], premultiplied, inverse[0]);
}

inline void StorePixels(uint32_t* px, int n, Pixels4 value4) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(px + i, &value4, 16);
        std::memcpy(px + i + 4, &value4, 16);
    }
    if (i + 4 <= n) {
        std::memcpy(px + i, &value4, 16);
        i += 4;
    }
    for (; i < n; ++i) px[i] = value4[0];
}

// SDL's copy of a blended picture. Unmodulated it takes each channel as s * a / 256 + d * (255 - a) / 256
// (the alpha channel as if the picture's were 255), both rounded down, and an opaque pixel as it is.
inline uint32_t CopyBlendOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    const uint32_t ia = 255 - a;
    auto ch = [&](int shift) { return (((s >> shift) & 255) * a >> 8) + (((d >> shift) & 255) * ia >> 8); };
    return ((255 * a >> 8) + ((d >> 24) * ia >> 8)) << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
}

// Modulated it multiplies the picture's colour and alpha by the modulation, premultiplies the colour
// by that alpha (unless opaque) and blends each channel as s + d * (255 - a) / 255, every division
// rounded down.
struct ModulatedCopy {
    bool colour = false, alpha = false;
    SDL_Color mod{};
    uint32_t Blend(uint32_t s, uint32_t d) const {
        uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
        if (colour) {
            sr = sr * mod.r / 255;
            sg = sg * mod.g / 255;
            sb = sb * mod.b / 255;
        }
        if (alpha) sa = sa * mod.a / 255;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
        }
        const uint32_t ia = 255 - sa;
        const uint32_t dr = sr + ((d >> 16) & 255) * ia / 255, dg = sg + ((d >> 8) & 255) * ia / 255;
        const uint32_t db = sb + (d & 255) * ia / 255, da = sa + (d >> 24) * ia / 255;
        return da << 24 | dr << 16 | dg << 8 | db;
    }
};

// True when the four pixels from p are wholly transparent.
inline bool Transparent4(const uint32_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, 16);
    v &= 0xFF000000u;
    return (v[0] | v[1] | v[2] | v[3]) == 0;
}

template <typename BlendFn>
void CopyRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h, BlendFn blend) {
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * srcPitch);
        auto* d = reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * dstPitch);
        int x = 0;
        while (x < w) {
            if (x + 4 <= w && Transparent4(s + x)) {
                x += 4;
                continue;
            }
            if (s[x] >> 24) d[x] = blend(s[x], d[x]);
            ++x;
        }
    }
}

}  // namespace

void SpanCanvas::BlendImage(const SDL_Surface* image, int x, int y, SDL_Color mod) {
    if (!surface_ || !image || image->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const int x0 = std::max(x, clip_.x), y0 = std::max(y, clip_.y);
    const int x1 = std::min(x + image->w, clip_.x + clip_.w), y1 = std::min(y + image->h, clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0) return;
    const auto* src = static_cast<const uint8_t*>(image->pixels) +
                      static_cast<ptrdiff_t>(y0 - y) * image->pitch + static_cast<ptrdiff_t>(x0 - x) * 4;
    auto* dst = reinterpret_cast<uint8_t*>(Row(y0) + x0);
    const bool colour = mod.r != 255 || mod.g != 255 || mod.b != 255, alpha = mod.a != 255;
    if (!colour && !alpha) {
        CopyRows(src, image->pitch, dst, surface_->pitch, x1 - x0, y1 - y0, CopyBlendOne);
        return;
    }
    const ModulatedCopy m{colour, alpha, mod};
    CopyRows(src, image->pitch, dst, surface_->pitch, x1 - x0, y1 - y0,
             [&m](uint32_t s, uint32_t d) { return m.Blend(s, d); });
}

void SpanCanvas::Attach(SDL_Surface* surface) {
    surface_ = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
    ResetClip();
}

void SpanCanvas::ResetClip() {
    clip_ = surface_ ? SDL_Rect{0, 0, surface_->w, surface_->h} : SDL_Rect{0, 0, 0, 0};
}

void SpanCanvas::SetClip(const SDL_Rect& clip) {
    ResetClip();
    SDL_Rect whole = clip_;
    if (!SDL_IntersectRect(&clip, &whole, &clip_)) clip_ = {0, 0, 0, 0};
}

uint32_t SpanCanvas::Pixel(SDL_Color c, bool premultiply) const {
    if (premultiply) {
        // As SDL's blended fill: the colour is scaled by its alpha once, rounded down.
        c.r = static_cast<uint8_t>(c.r * c.a / 255);
        c.g = static_cast<uint8_t>(c.g * c.a / 255);
        c.b = static_cast<uint8_t>(c.b * c.a / 255);
    }
    return SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
}

uint32_t* SpanCanvas::Row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
}

void SpanCanvas::StoreRow(uint32_t* px, int n, uint32_t value) {
    StorePixels(px, n, Pixels4{value, value, value, value});
}

void SpanCanvas::BlendRow(uint32_t* px, int n, uint32_t premultiplied, unsigned alpha) {
    const Pixels4 source{premultiplied, premultiplied, premultiplied, premultiplied};
    const Words16 inverse = Words16{} + static_cast<uint16_t>(255 - alpha);
    BlendPixels(px, n, std::bit_cast<Bytes16>(source), premultiplied, inverse);
}

void SpanCanvas::Fill(int x0, int y0, int x1, int y1, uint32_t value, unsigned alpha) {
    x0 = std::max(x0, clip_.x);
    x1 = std::min(x1, clip_.x + clip_.w);
    y0 = std::max(y0, clip_.y);
    y1 = std::min(y1, clip_.y + clip_.h);
    if (x1 <= x0) return;
    const Pixels4 value4{value, value, value, value};
    const int n = x1 - x0;
    if (alpha == 255) {
        for (int y = y0; y < y1; ++y) StorePixels(Row(y) + x0, n, value4);
        return;
    }
    const Bytes16 source = std::bit_cast<Bytes16>(value4);
    const Words16 inverse = Words16{} + static_cast<uint16_t>(255 - alpha);
    for (int y = y0; y < y1; ++y) BlendPixels(Row(y) + x0, n, source, value, inverse);
}

void SpanCanvas::FillSpan(int y, int x0, int x1, SDL_Color c) {
    if (surface_ && c.a != 0) Fill(x0, y, x1, y + 1, Pixel(c, c.a != 255), c.a);
}

void SpanCanvas::FillRect(int x0, int y0, int x1, int y1, SDL_Color c) {
    if (surface_ && c.a != 0) Fill(x0, y0, x1, y1, Pixel(c, c.a != 255), c.a);
}

void SpanCanvas::FillRects(const SDL_Rect* rects, size_t count, SDL_Color c) {
    if (!surface_ || c.a == 0) return;
    const uint32_t value = Pixel(c, c.a != 255);
    for (size_t i = 0; i < count; ++i)
        Fill(rects[i].x, rects[i].y, rects[i].x + rects[i].w, rects[i].y + rects[i].h, value, c.a);
}

}  // namespace engine
