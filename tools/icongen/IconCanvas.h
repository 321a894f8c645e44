// A square RGBA picture drawn with signed-distance shapes: every shape is a function giving the distance
// (in pixels, negative inside) from a point to its edge, so edges are anti-aliased by coverage and shapes
// combine by min (union) and max (intersection). Saved as PNG through SDL_image.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace icongen {

struct Rgba {
    float r, g, b, a = 1;
};
Rgba Hex(unsigned rgb, float a = 1);
Rgba Darker(Rgba c, float k);
Rgba Lighter(Rgba c, float k);

using Sdf = std::function<float(float x, float y)>;

Sdf Circle(float cx, float cy, float r);
Sdf Ring(float cx, float cy, float r, float thickness);
Sdf Box(float cx, float cy, float halfW, float halfH, float radius = 0);
Sdf Capsule(float ax, float ay, float bx, float by, float radius);
Sdf Polygon(std::vector<std::pair<float, float>> points);
Sdf Star(float cx, float cy, float outer, float inner, int points, float rotation = 0);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Offset(Sdf a, float dx, float dy);
// The shape grown by w pixels on every side (shrunk for a negative w): outlines and insets.
Sdf Grow(Sdf a, float w);
// The shape drawn on a grid `s` times the 128 grid it was made for (bigger pictures of the same glyph).
Sdf Scaled(Sdf a, float s);

class IconCanvas {
public:
    explicit IconCanvas(int size);
    int size() const { return size_; }
    // Paints colour c (with its alpha) where the shape covers the pixel.
    void Fill(const Sdf& shape, Rgba c);
    // The shape in c, over a soft drop shadow of itself.
    void FillShadowed(const Sdf& shape, Rgba c, float dy = 3);
    bool SavePng(const std::string& path) const;

private:
    int size_;
    std::vector<Rgba> px_;
};

}  // namespace icongen
