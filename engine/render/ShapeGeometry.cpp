/*
 * Builds flat shapes as a plain triangle list, three vertices per triangle with none shared, and
 * trims that list for partial fills. AddShape picks the outline and appends to verts_; ApplyFill
 * comes after it, since it cuts whatever verts_ then holds. The outline, clip and scratch vectors
 * are members, so their memory is reused from one shape to the next, and their contents mean
 * nothing between calls. Adding never empties verts_, so the caller clears it through verts()
 * before starting an unrelated shape.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_Vertex MakeVertex(Vec2 p, SDL_Color c, float u = 0, float v = 0) {
    return {{p.x, p.y}, c, {u, v}};
}

// The point at fraction t from a to b, with position, colour and texture coordinate all moved
// alike, so a cut edge keeps its gradient and image placement. With t within 0 to 1 each channel
// stays between its two end values and fits a byte.
SDL_Vertex LerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto lb = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.color = {lb(a.color.r, b.color.r), lb(a.color.g, b.color.g), lb(a.color.b, b.color.b),
               lb(a.color.a, b.color.a)};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

// Positive when b lies clockwise from a on screen, where y points down: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// The modulo joins the last point back to the first, so the outline is passed without repeating
// its start. Each outline point must be visible from the centre, otherwise triangles overlap or
// spill outside. An empty outline adds nothing.
void ShapeGeometry::AddFan(Vec2 centre, const std::vector<Vec2>& outline, SDL_Color c) {
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        verts_.push_back(MakeVertex(centre, c));
        verts_.push_back(MakeVertex(outline[i], c));
        verts_.push_back(MakeVertex(outline[(i + 1) % n], c));
    }
}

// Points are paired by index, so both outlines must run the same way from the same angle. Each
// step makes two triangles that share the diagonal from inner[i] to outer[j].
void ShapeGeometry::AddRing(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, SDL_Color ci,
                            SDL_Color co) {
    size_t n = std::min(inner.size(), outer.size());
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        verts_.push_back(MakeVertex(inner[i], ci));
        verts_.push_back(MakeVertex(outer[i], co));
        verts_.push_back(MakeVertex(outer[j], co));
        verts_.push_back(MakeVertex(inner[i], ci));
        verts_.push_back(MakeVertex(outer[j], co));
        verts_.push_back(MakeVertex(inner[j], ci));
    }
}

void ShapeGeometry::RoundedOutline(const Rect& r, float radius, std::vector<Vec2>& out) {
    out.clear();
    // Corners can't be larger than half the shorter side, or the arcs would cross: a 40 by 20
    // rectangle asked for radius 15 gets 10.
    float rr = std::max(0.f, std::min(radius, std::min(r.w, r.h) / 2));
    constexpr int kSegments = 8;
    const Vec2 centres[4] = {{r.x + rr, r.y + rr},
                             {r.x + r.w - rr, r.y + rr},
                             {r.x + r.w - rr, r.y + r.h - rr},
                             {r.x + rr, r.y + r.h - rr}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y down, 180 degrees is the left and 270 the top, so the first arc runs from the
        // left edge to the top edge. Both arc ends are included, giving 9 points a corner and 36
        // in all; a zero radius still gives 36, with each corner's nine coinciding.
        float start = 180.f + 90.f * static_cast<float>(corner);
        for (int k = 0; k <= kSegments; ++k) {
            float a = (start + 90.f * static_cast<float>(k) / kSegments) * kDeg2Rad;
            out.push_back({centres[corner].x + std::cos(a) * rr, centres[corner].y + std::sin(a) * rr});
        }
    }
}

void ShapeGeometry::AddRoundedRect(const Rect& r, float radius, SDL_Color c) {
    // A cross of two rectangles and a small fan in each corner: long thin slivers from the centre would
    // lose pixels in the software rasterizer.
    float rr = std::max(0.f, std::min(radius, std::min(r.w, r.h) / 2));
    auto quad = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        verts_.push_back(MakeVertex({x0, y0}, c));
        verts_.push_back(MakeVertex({x1, y0}, c));
        verts_.push_back(MakeVertex({x1, y1}, c));
        verts_.push_back(MakeVertex({x0, y0}, c));
        verts_.push_back(MakeVertex({x1, y1}, c));
        verts_.push_back(MakeVertex({x0, y1}, c));
    };
    // The middle column takes the full height, and the side strips only the height between the
    // corners. The parts meet without overlapping, so a translucent colour isn't blended twice.
    quad(r.x + rr, r.y, r.x + r.w - rr, r.y + r.h);
    quad(r.x, r.y + rr, r.x + rr, r.y + r.h - rr);
    quad(r.x + r.w - rr, r.y + rr, r.x + r.w, r.y + r.h - rr);
    if (rr <= 0) return;
    RoundedOutline(r, rr, outline_);
    // Nine points belong to each corner. The fan below stops at k + 1 < perCorner, making eight
    // triangles, so none reaches across to the next corner's arc.
    const size_t perCorner = outline_.size() / 4;
    const Vec2 centres[4] = {{r.x + rr, r.y + rr},
                             {r.x + r.w - rr, r.y + rr},
                             {r.x + r.w - rr, r.y + r.h - rr},
                             {r.x + rr, r.y + r.h - rr}};
    for (size_t corner = 0; corner < 4; ++corner) {
        for (size_t k = 0; k + 1 < perCorner; ++k) {
            verts_.push_back(MakeVertex(centres[corner], c));
            verts_.push_back(MakeVertex(outline_[corner * perCorner + k], c));
            verts_.push_back(MakeVertex(outline_[corner * perCorner + k + 1], c));
        }
    }
}

void ShapeGeometry::EllipseOutline(Vec2 centre, Vec2 radii, float scale, std::vector<Vec2>& out,
                                   int segments) {
    out.clear();
    float px = std::max(radii.x, radii.y) * scale;
    // The larger radius in output pixels decides the count: 50 pixels give 30 segments, small
    // ellipses stay at 16 and large ones stop at 96.
    int n = segments > 0 ? segments : std::clamp(static_cast<int>(px * 0.6f), 16, 96);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y});
    }
}

void ShapeGeometry::AddShape(const Sprite& sprite, const Rect& r, SDL_Color c, bool flipX, bool flipY,
                             float scale) {
    Vec2 ctr = r.Center();
    Vec2 half{r.w / 2, r.h / 2};
    auto quad = [&](Vec2 a, Vec2 b, Vec2 cc, Vec2 d) {
        verts_.push_back(MakeVertex(a, c));
        verts_.push_back(MakeVertex(b, c));
        verts_.push_back(MakeVertex(cc, c));
        verts_.push_back(MakeVertex(a, c));
        verts_.push_back(MakeVertex(cc, c));
        verts_.push_back(MakeVertex(d, c));
    };
    switch (sprite.shape) {
        case SpriteShape::Rect:
            quad({r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h});
            break;
        case SpriteShape::RoundedRect:
            // The sprite's corner radius is a fraction of the shorter side, so 0.5 already gives
            // fully rounded ends.
            AddRoundedRect(r, sprite.cornerRadius * std::min(r.w, r.h), c);
            break;
        case SpriteShape::Circle:
            EllipseOutline(ctr, half, scale, outline_);
            AddFan(ctr, outline_, c);
            break;
        case SpriteShape::Ring: {
            // Thickness is a fraction of the radius: 0.25 puts the inner edge at 0.75 of the outer
            // one, and 1 shrinks it to the centre, leaving a solid disc.
            float inner = 1 - math::Clamp01(sprite.ringThickness);
            EllipseOutline(ctr, half, scale, outline2_);
            // The outer count is passed on because the smaller inner ellipse could otherwise
            // choose fewer segments, and AddRing would then pair points at different angles.
            EllipseOutline(ctr, half * inner, scale, outline_, static_cast<int>(outline2_.size()));
            AddRing(outline_, outline2_, c, c);
            break;
        }
        case SpriteShape::Triangle:
            verts_.push_back(MakeVertex({ctr.x, r.y}, c));
            verts_.push_back(MakeVertex({r.x + r.w, r.y + r.h}, c));
            verts_.push_back(MakeVertex({r.x, r.y + r.h}, c));
            break;
        case SpriteShape::Diamond:
            quad({ctr.x, r.y}, {r.x + r.w, ctr.y}, {ctr.x, r.y + r.h}, {r.x, ctr.y});
            break;
        case SpriteShape::Star: {
            outline_.clear();
            // Ten points, 36 degrees apart starting at the top: even ones are tips at full radius,
            // odd ones notches at 0.45 of it.
            for (int i = 0; i < 10; ++i) {
                float a = (-90.f + 36.f * static_cast<float>(i)) * kDeg2Rad;
                float k = (i % 2 == 0) ? 1.f : 0.45f;
                outline_.push_back({ctr.x + std::cos(a) * half.x * k, ctr.y + std::sin(a) * half.y * k});
            }
            AddFan(ctr, outline_, c);
            break;
        }
        case SpriteShape::Image:
            verts_.push_back(MakeVertex({r.x, r.y}, c, 0, 0));
            verts_.push_back(MakeVertex({r.x + r.w, r.y}, c, 1, 0));
            verts_.push_back(MakeVertex({r.x + r.w, r.y + r.h}, c, 1, 1));
            verts_.push_back(MakeVertex({r.x, r.y}, c, 0, 0));
            verts_.push_back(MakeVertex({r.x + r.w, r.y + r.h}, c, 1, 1));
            verts_.push_back(MakeVertex({r.x, r.y + r.h}, c, 0, 1));
            break;
        case SpriteShape::None:
            break;
    }
    // Positions are mirrored while texture coordinates stay with their vertices, which is what
    // mirrors an image. The loop covers all of verts_, including triangles that were there before
    // this call.
    if (flipX || flipY) {
        for (auto& v : verts_) {
            if (flipX) v.position.x = 2 * ctr.x - v.position.x;
            if (flipY) v.position.y = 2 * ctr.y - v.position.y;
        }
    }
}

// Results are appended to scratch_ without clearing it, so ApplyFill can gather several wedges in
// it. The polygon must be convex but may wind either way.
void ShapeGeometry::ClipVerts(const std::vector<Vec2>& convex) {
    // Sutherland-Hodgman: each triangle of verts_ is cut by the convex polygon; the pieces are fanned
    // into scratch_.
    float area = 0;
    for (size_t i = 0; i < convex.size(); ++i) area += Cross(convex[i], convex[(i + 1) % convex.size()]);
    // The sign of the summed cross products tells the winding; multiplying by it makes dist
    // positive inside for both directions, as counter-clockwise radial fills need.
    float orient = area >= 0 ? 1.f : -1.f;
    for (size_t t = 0; t + 2 < verts_.size(); t += 3) {
        clipA_.assign(verts_.begin() + static_cast<long>(t), verts_.begin() + static_cast<long>(t) + 3);
        for (size_t e = 0; e < convex.size() && !clipA_.empty(); ++e) {
            Vec2 p = convex[e], q = convex[(e + 1) % convex.size()];
            Vec2 edge = q - p;
            auto dist = [&](const SDL_Vertex& v) {
                return orient * Cross(edge, Vec2{v.position.x, v.position.y} - p);
            };
            clipB_.clear();
            for (size_t i = 0; i < clipA_.size(); ++i) {
                const SDL_Vertex& s = clipA_[i];
                const SDL_Vertex& n = clipA_[(i + 1) % clipA_.size()];
                float ds = dist(s), dn = dist(n);
                if (ds >= 0) clipB_.push_back(s);
                // The two ends lie on different sides, so ds - dn can't be zero and the fraction
                // falls within 0 to 1: ds = 3 and dn = -1 cut at 0.75.
                if ((ds >= 0) != (dn >= 0)) clipB_.push_back(LerpVertex(s, n, ds / (ds - dn)));
            }
            std::swap(clipA_, clipB_);
        }
        // What is left is convex, so it can be fanned from its first vertex: four vertices give
        // two triangles, fewer than three give none.
        for (size_t i = 1; i + 1 < clipA_.size(); ++i) {
            scratch_.push_back(clipA_[0]);
            scratch_.push_back(clipA_[i]);
            scratch_.push_back(clipA_[i + 1]);
        }
    }
}

void ShapeGeometry::ApplyFill(const Rect& r, const FillSpec& fill) {
    if (fill.method == FillMethod::None || fill.amount >= 1) return;
    if (fill.amount <= 0) {
        verts_.clear();
        return;
    }
    float a = fill.amount;
    scratch_.clear();
    switch (fill.method) {
        case FillMethod::Horizontal: {
            // Origin 1 keeps the right end, any other the left: at x 0, width 200 and amount 0.25
            // that is 150 to 200 or 0 to 50. The extra unit above and below keeps the cut from
            // touching the other two edges.
            float x0 = fill.origin == 1 ? r.x + r.w * (1 - a) : r.x;
            float x1 = fill.origin == 1 ? r.x + r.w : r.x + r.w * a;
            clipPoly_ = {{x0, r.y - 1}, {x1, r.y - 1}, {x1, r.y + r.h + 1}, {x0, r.y + r.h + 1}};
            ClipVerts(clipPoly_);
            break;
        }
        case FillMethod::Vertical: {
            // Here origin 1 keeps the top and any other value the bottom: with height 100 and
            // amount 0.3, the default keeps 70 to 100.
            float y0 = fill.origin == 1 ? r.y : r.y + r.h * (1 - a);
            float y1 = fill.origin == 1 ? r.y + r.h * a : r.y + r.h;
            clipPoly_ = {{r.x - 1, y0}, {r.x + r.w + 1, y0}, {r.x + r.w + 1, y1}, {r.x - 1, y1}};
            ClipVerts(clipPoly_);
            break;
        }
        case FillMethod::Radial360: {
            // Screen angles (y down): 0 right, 90 bottom; clockwise on screen is increasing angle.
            static constexpr float kStart[4] = {90, 0, -90, 180};
            float start = kStart[std::clamp(fill.origin, 0, 3)];
            float sweep = a * 360.f * (fill.clockwise ? 1.f : -1.f);
            // A wedge of more than 180 degrees isn't convex, so the sweep is divided into pieces
            // of at most 90: amount 0.6 is 216 degrees, cut as three wedges of 72.
            int chunks = static_cast<int>(std::ceil(std::fabs(sweep) / 90.f));
            Vec2 c = r.Center();
            // Each wedge ends in a straight chord, which must still pass beyond the rectangle's
            // corners. For 100 by 100 the reach is 404 and a 90 degree chord comes no nearer than
            // about 285, while the corners are 71 away.
            float reach = (r.w + r.h) * 2 + 4;
            for (int k = 0; k < chunks; ++k) {
                float a0 = (start + sweep * static_cast<float>(k) / static_cast<float>(chunks)) * kDeg2Rad;
                float a1 =
                    (start + sweep * static_cast<float>(k + 1) / static_cast<float>(chunks)) * kDeg2Rad;
                clipPoly_ = {c,
                             {c.x + std::cos(a0) * reach, c.y + std::sin(a0) * reach},
                             {c.x + std::cos(a1) * reach, c.y + std::sin(a1) * reach}};
                ClipVerts(clipPoly_);
            }
            break;
        }
        case FillMethod::None:
            break;
    }
    std::swap(verts_, scratch_);
}

}  // namespace engine
