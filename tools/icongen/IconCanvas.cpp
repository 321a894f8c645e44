/*
 * Describes shapes as signed distance functions, negative inside and positive outside, and paints
 * them with smooth edges into a square buffer of float colours. The shape builders return closures
 * that hold copies of their inputs, so temporaries can be nested freely. Fill samples a shape at
 * the pixel centres and blends it over what earlier calls left, so the order of calls is the order
 * of layers. Distances count as pixels there, which is why a shape drawn for another canvas size
 * has to go through Scaled first.
 */
#include "tools/icongen/IconCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace icongen {

Rgba Hex(unsigned rgb, float a) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, a};
}
Rgba Darker(Rgba c, float k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}
// Moves each channel the fraction k of its way to white: 0.4 with k 0.5 becomes 0.7. Alpha stays.
Rgba Lighter(Rgba c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// r is the middle of the band, not its outer edge: r 30 with t 8 covers 26 to 34.
Sdf Ring(float cx, float cy, float r, float t) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - t / 2; };
}
// hw and hh are half sizes that include the rounding: the core shrinks by radius, and the last
// term adds it back. The radius must not exceed the smaller half size.
Sdf Box(float cx, float cy, float hw, float hh, float radius) {
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
        float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        return outside + std::min(std::max(qx, qy), 0.f) - radius;
    };
}
Sdf Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // h is the place of the nearest point along the segment, clamped so that the ends come out
        // round. The two ends must differ, as the squared length is the divisor.
        float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return std::hypot(px - dx * h, py - dy * h) - r;
    };
}
Sdf Polygon(std::vector<std::pair<float, float>> v) {
    return [v](float x, float y) {
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last vertex, so the outline closes without repeating its
        // first point.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            float ex = v[j].first - v[i].first, ey = v[j].second - v[i].second;
            float wx = x - v[i].first, wy = y - v[i].second;
            float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
            d = std::min(d, std::hypot(wx - ex * h, wy - ey * h));
            // Even-odd test: each edge crossed by a ray from the point flips the answer. Comparing
            // with > on both ends counts a shared vertex once and skips level edges, which would
            // otherwise divide by zero.
            bool a = v[i].second > y, b = v[j].second > y;
            if (a != b &&
                x < (v[j].first - v[i].first) * (y - v[i].second) / (v[j].second - v[i].second) + v[i].first)
                inside = !inside;
        }
        return inside ? -d : d;
    };
}
Sdf Star(float cx, float cy, float outer, float inner, int n, float rotation) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Minus a quarter turn puts the first outer point at the top. With n 5, outer and inner
        // points alternate every 36 degrees.
        float a =
            rotation + static_cast<float>(i) * std::numbers::pi_v<float> / n - std::numbers::pi_v<float> / 2;
        float r = i % 2 ? inner : outer;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(pts);
}
Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    // The sign is exact, but outside a corner the maximum can be less than the true distance, so
    // growing such a shape keeps its corners sharp.
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf Offset(Sdf a, float dx, float dy) {
    return [=](float x, float y) { return a(x - dx, y - dy); };
}

Sdf Grow(Sdf a, float w) {
    return [=](float x, float y) { return a(x, y) - w; };
}
Sdf Scaled(Sdf a, float s) {
    // The result is multiplied by s to turn it back into pixels; without that, the soft edge would
    // widen or narrow with the scale.
    return [=](float x, float y) { return a(x / s, y / s) * s; };
}

IconCanvas::IconCanvas(int size) : size_(size), px_(static_cast<size_t>(size * size), Rgba{0, 0, 0, 0}) {}

void IconCanvas::Fill(const Sdf& shape, Rgba c) {
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            // The edge fades over one pixel: distance -0.5 gives full cover, 0 gives half and 0.5
            // none.
            float cover = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.f, 1.f) * c.a;
            if (cover <= 0) continue;
            Rgba& d = px_[static_cast<size_t>(y * size_ + x)];
            float a = cover + d.a * (1 - cover);
            if (a <= 0) continue;
            // Colours are stored without alpha multiplied in, hence the division by a. Half-clear
            // red on an empty pixel stays full red with alpha 0.5.
            d.r = (c.r * cover + d.r * d.a * (1 - cover)) / a;
            d.g = (c.g * cover + d.g * d.a * (1 - cover)) / a;
            d.b = (c.b * cover + d.b * d.a * (1 - cover)) / a;
            d.a = a;
        }
}

void IconCanvas::FillShadowed(const Sdf& shape, Rgba c, float dy) {
    // Dividing the distance by 2.5 stretches the one-pixel fade to 2.5 pixels, which blurs the
    // shadow's edge.
    Sdf soft = [shape, dy](float x, float y) { return shape(x, y - dy) / 2.5f; };
    Fill(soft, Rgba{0, 0, 0, 0.28f});
    Fill(shape, c);
}

bool IconCanvas::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size_, size_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* out = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const Rgba& p = px_[static_cast<size_t>(y * size_ + x)];
            // Rows are stepped by pitch because a surface may pad them. RGBA32 means the byte
            // order R, G, B, A on any machine.
            Uint8* o = out + y * s->pitch + x * 4;
            o[0] = static_cast<Uint8>(std::lround(std::clamp(p.r, 0.f, 1.f) * 255));
            o[1] = static_cast<Uint8>(std::lround(std::clamp(p.g, 0.f, 1.f) * 255));
            o[2] = static_cast<Uint8>(std::lround(std::clamp(p.b, 0.f, 1.f) * 255));
            o[3] = static_cast<Uint8>(std::lround(std::clamp(p.a, 0.f, 1.f) * 255));
        }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace icongen
