/*
 * Turns shapes into whole-pixel row spans, treating a pixel as covered when its centre is inside.
 * Triangles handles any triangle list and writes one-pixel-high rectangles directly. Convex
 * outlines go through TurnOutline and then ConvexRows, which reads the turned_ points left by that
 * call, while EllipseRows needs no outline; both fill a SpanRows. RowRects then makes rectangles
 * from such rows, minus an optional hole and cover, and JoinRows can stack equal rows into taller
 * ones. Right ends are exclusive throughout.
 */
#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderWindow.h"

namespace engine {

// Zeroed ends make each row empty (left equals right) until it is written, so the row builders can
// simply skip rows they don't cover.
void SpanRows::Reset(int firstRow, int rowCount) {
    top = firstRow;
    left.assign(static_cast<size_t>(std::max(0, rowCount)), 0);
    right.assign(static_cast<size_t>(std::max(0, rowCount)), 0);
}

// Compacts in place: kept never passes i, so a slot is read before it is overwritten. Looking back
// over four rectangles lets the separate pieces of a row, such as the two sides of a ring, each
// grow downwards. Entries before `from` are never joined to, which keeps ShapeCache's earlier runs
// intact.
void ShapeRaster::JoinRows(std::vector<SDL_Rect>& rects, size_t from) {
    constexpr size_t kLookBack = 4;
    size_t kept = from;
    for (size_t i = from; i < rects.size(); ++i) {
        const SDL_Rect r = rects[i];
        bool joined = false;
        for (size_t j = kept; j > from && j + kLookBack > kept; --j) {
            SDL_Rect& k = rects[j - 1];
            if (k.x == r.x && k.w == r.w && k.y + k.h == r.y) {
                k.h += r.h;
                joined = true;
                break;
            }
        }
        if (!joined) rects[kept++] = r;
    }
    rects.resize(kept);
}

void ShapeRaster::Triangles(const std::vector<SDL_Vertex>& verts, const RenderWindow& window,
                            std::vector<SDL_Rect>& out) {
    Vec2 size = window.OutputSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (static_cast<int>(rowSpans_.size()) < height) rowSpans_.resize(static_cast<size_t>(height));
    for (size_t t = 0; t + 2 < verts.size(); t += 3) {
        const SDL_FPoint p[3] = {verts[t].position, verts[t + 1].position, verts[t + 2].position};
        float ymin = std::min({p[0].y, p[1].y, p[2].y}), ymax = std::max({p[0].y, p[1].y, p[2].y});
        // The first row whose centre is not above ymin, up to but excluding the first whose centre
        // is not above ymax: 2.3 to 4.5 gives rows 2 and 3.
        int r0 = std::max(0, static_cast<int>(std::ceil(ymin - 0.5f)));
        int r1 = std::min(height, static_cast<int>(std::ceil(ymax - 0.5f)));
        for (int row = r0; row < r1; ++row) {
            float yc = static_cast<float>(row) + 0.5f;
            float xs[3];
            int n = 0;
            for (int e = 0; e < 3; ++e) {
                // Each edge is walked from its upper end, so a neighbour sharing it computes the same x.
                SDL_FPoint a = p[e], b = p[(e + 1) % 3];
                if (a.y == b.y) continue;
                if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
                float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
                // The lower end is excluded, so a corner exactly on a centre line isn't counted
                // twice and a row meets either no edges or two.
                if (yc < lo || yc >= hi) continue;
                xs[n++] = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            }
            if (n < 2) continue;
            float xl = std::min(xs[0], xs[1]), xr = std::max(xs[0], xs[1]);
            int c0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
            int c1 = std::min(width, static_cast<int>(std::ceil(xr - 0.5f)));
            if (c1 <= c0) continue;
            auto& spans = rowSpans_[static_cast<size_t>(row)];
            // Noting a row at its first span lists it once, and only these rows need sorting and
            // emptying later.
            if (spans.empty()) touchedRows_.push_back(row);
            spans.emplace_back(c0, c1);
        }
    }
    out.clear();
    for (int row : touchedRows_) {
        auto& spans = rowSpans_[static_cast<size_t>(row)];
        std::sort(spans.begin(), spans.end());
        int x0 = spans[0].first, x1 = spans[0].second;
        for (size_t i = 1; i < spans.size(); ++i) {
            // Overlapping or touching spans merge, so 2 to 5 and 5 to 9 become 2 to 9. Each pixel
            // thus comes out once, even where triangles overlap.
            if (spans[i].first <= x1) {
                x1 = std::max(x1, spans[i].second);
            } else {
                out.push_back({x0, row, x1 - x0, 1});
                x0 = spans[i].first;
                x1 = spans[i].second;
            }
        }
        out.push_back({x0, row, x1 - x0, 1});
        spans.clear();
    }
    touchedRows_.clear();
}

void ShapeRaster::TurnOutline(const std::vector<Vec2>& outline, Vec2 pivot, float rotationDeg,
                              const RenderWindow& window) {
    float cs = 1, sn = 0;
    if (rotationDeg != 0) {
        cs = std::cos(rotationDeg * kDeg2Rad);
        sn = std::sin(rotationDeg * kDeg2Rad);
    }
    turned_.clear();
    for (Vec2 p : outline) turned_.push_back(window.Turned(p, pivot, cs, sn));
}

void ShapeRaster::ConvexRows(const RenderWindow& window, SpanRows& out) {
    // A convex outline (turned_, output pixels) crosses the centre line of each of its rows twice: the
    // row spans between the two crossings. Each edge is walked from its upper end, as the triangles'
    // edges are, so a shape drawn either way covers the same pixels.
    const int height = static_cast<int>(window.OutputSize().y),
              width = static_cast<int>(window.OutputSize().x);
    if (turned_.size() < 3) {
        out.Reset(0, 0);
        return;
    }
    float ymin = turned_[0].y, ymax = turned_[0].y;
    for (const SDL_FPoint& p : turned_) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const int r0 = std::max(0, RenderWindow::PixelEdge(ymin)),
              r1 = std::min(height, RenderWindow::PixelEdge(ymax));
    out.Reset(r0, r1 - r0);
    if (r1 <= r0) return;
    auto& lo = rowLeft_;
    auto& hi = rowRight_;
    // Starting from opposite infinities, a row that no edge crosses fails the lo < hi test below
    // and stays empty.
    lo.assign(static_cast<size_t>(r1 - r0), INFINITY);
    hi.assign(static_cast<size_t>(r1 - r0), -INFINITY);
    for (size_t e = 0; e < turned_.size(); ++e) {
        SDL_FPoint a = turned_[e], b = turned_[(e + 1) % turned_.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        const int e0 = std::max(r0, RenderWindow::PixelEdge(a.y)),
                  e1 = std::min(r1, RenderWindow::PixelEdge(b.y));
        for (int row = e0; row < e1; ++row) {
            float yc = static_cast<float>(row) + 0.5f;
            float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            size_t i = static_cast<size_t>(row - r0);
            lo[i] = std::min(lo[i], x);
            hi[i] = std::max(hi[i], x);
        }
    }
    for (size_t i = 0; i < lo.size(); ++i) {
        if (!(lo[i] < hi[i])) continue;
        // Clamping both ends moves a span wholly beside the window to the same border, which
        // leaves it empty.
        out.left[i] = std::clamp(RenderWindow::PixelEdge(lo[i]), 0, width);
        out.right[i] = std::clamp(RenderWindow::PixelEdge(hi[i]), 0, width);
    }
}

void ShapeRaster::EllipseRows(SDL_FPoint c, float rx, float ry, const RenderWindow& window, SpanRows& out) {
    const int height = static_cast<int>(window.OutputSize().y),
              width = static_cast<int>(window.OutputSize().x);
    // Written as a negation so that NaN radii are turned away along with zero and negative ones.
    if (!(rx > 0 && ry > 0)) {
        out.Reset(0, 0);
        return;
    }
    const int r0 = std::max(0, RenderWindow::PixelEdge(c.y - ry)),
              r1 = std::min(height, RenderWindow::PixelEdge(c.y + ry) + 1);
    out.Reset(r0, r1 - r0);
    for (int row = r0; row < r1; ++row) {
        float dy = static_cast<float>(row) + 0.5f - c.y;
        // Skips rows whose centre misses the ellipse, among them any surplus from the extra row in
        // r1, and keeps the square root's argument from going negative.
        if (std::fabs(dy) >= ry) continue;
        // Half the width at this row: radius 5 and dy 3 give 4, so a circle centred at x 10 spans
        // 6 to 14.
        float h = rx == ry ? std::sqrt(rx * rx - dy * dy) : rx * std::sqrt(1 - (dy / ry) * (dy / ry));
        size_t i = static_cast<size_t>(row - r0);
        out.left[i] = std::clamp(RenderWindow::PixelEdge(c.x - h), 0, width);
        out.right[i] = std::clamp(RenderWindow::PixelEdge(c.x + h), 0, width);
    }
}

// A null hole or cover, or a row outside its range, cuts nothing.
void ShapeRaster::RowRects(const SpanRows& shape, const SpanRows* hole, const SpanRows* cover,
                           std::vector<SDL_Rect>& out) {
    out.clear();
    auto rowOf = [](const SpanRows* rows, int row, int& a, int& b) {
        a = b = 0;
        if (!rows || row < rows->top || row >= rows->bottom()) return;
        a = rows->left[static_cast<size_t>(row - rows->top)];
        b = rows->right[static_cast<size_t>(row - rows->top)];
    };
    for (int row = shape.top; row < shape.bottom(); ++row) {
        int x0 = shape.left[static_cast<size_t>(row - shape.top)];
        int x1 = shape.right[static_cast<size_t>(row - shape.top)];
        if (x1 <= x0) continue;
        int h0, h1, k0, k1;
        rowOf(hole, row, h0, h1);
        rowOf(cover, row, k0, k1);
        pieces_.clear();
        pieces_.emplace_back(x0, x1);
        // Each cut trims or splits the pieces so far: 0 to 10 with a hole of 3 to 6 becomes 0 to 3
        // and 6 to 10, and a cover of 8 to 20 then shortens the second to 6 to 8.
        for (auto [cut0, cut1] : {std::pair{h0, h1}, std::pair{k0, k1}}) {
            if (cut1 <= cut0) continue;
            size_t n = pieces_.size();
            // n is fixed beforehand because the pieces appended here start at cut1 and need no
            // second look at the same cut.
            for (size_t i = 0; i < n; ++i) {
                auto [a, b] = pieces_[i];
                if (cut1 <= a || cut0 >= b) continue;
                pieces_[i] = {a, std::max(a, cut0)};
                if (cut1 < b) pieces_.emplace_back(cut1, b);
            }
        }
        // A cut that starts at or before a piece leaves it with zero width, so such pieces are
        // dropped here.
        for (auto [a, b] : pieces_)
            if (b > a) out.push_back({a, row, b - a, 1});
    }
}

}  // namespace engine
