/*
 * Turns the background and the opaque shapes that open the world into rectangles that do not
 * overlap, sorted into buckets by colour. Build collects the shapes, plans the first fog after
 * them and packs what the result depends on into a key; when the key equals the last one, the
 * earlier buckets and fog rows are kept. Otherwise PlanFogRows runs before LayerRows, which needs
 * its pieces to pick colours with the fog's darkness already blended in. Columns under sprites
 * drawn between layer and fog stay plain, since the fog has to go over those sprites later.
 */
#include "engine/render/WorldLayer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/SdlColor.h"
#include "engine/render/SpanCanvas.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

constexpr Color kDefaultFog{0.03f, 0.04f, 0.09f, 0.9f};

}  // namespace

// Returns the index of the first sprite that did not join the layer, from which drawing has to go
// on. A sprite that draws nothing is passed over without ending the run; one that cannot join ends
// it, even if opaque rectangles follow, because the drawing order must hold.
size_t WorldLayer::Build(const Camera& camera, const std::vector<SpriteRenderer*>& visible,
                         SDL_Color background, const RenderWindow& window, const SDL_Rect& clip) {
    // The background and the opaque rectangles that open the world, drawn as one layer.
    size_t first = 0;
    // Both lists are emptied together, since a LayerRect refers to its ellipse by index into
    // ellipses_.
    layer_.clear();
    ellipses_.clear();
    layer_.push_back(
        {window.PixelRect({0, 0, RenderWindow::kCanvasWidth, RenderWindow::kCanvasHeight}, {0, 0}),
         background});
    for (; first < visible.size(); ++first) {
        LayerRect lr{};
        bool nothing = false;
        if (!LayerShapeOf(camera, *visible[first], window, lr, nothing)) break;
        if (!nothing) layer_.push_back(lr);
    }
    worldKey_.clear();
    // The key has to be taken before LayerRows, which clips the rectangles of layer_ in place.
    AddLayerKey(window, clip);
    plan_.active = PlanFog(camera, visible, first, window);
    // PlanFog has just rebuilt the rings, but with equal values, as their radii and colours are
    // part of the key; rims made for the earlier call therefore stay valid too.
    if (lastWorldValid_ && worldKey_ == lastWorldKey_) return first;  // the same layer as last frame
    if (plan_.active) PlanFogRows(window);
    plan_.rimsValid = false;
    LayerRows(clip);
    std::swap(worldKey_, lastWorldKey_);
    lastWorldValid_ = true;
    return first;
}

// Rims are made on the first request after a rebuild. They cover every ring but the last, whose
// pixels PlanFogRows has already divided between prefogged and left. Needs a Build that planned a
// fog, so that rings is not empty.
const WorldLayer::FogPlan& WorldLayer::PlannedFog(const RenderWindow& window) {
    if (!plan_.rimsValid) {
        plan_.rims.resize(plan_.rings.size() - 1);
        for (size_t r = 0; r + 1 < plan_.rings.size(); ++r)
            RingRects(plan_.centre, plan_.rings[r], window, plan_.rims[r]);
        plan_.rimsValid = true;
    }
    return plan_;
}

// Leaves the outputs untouched when the renderer has no fog material. The radius is a fraction of
// the longer drawn side, and the edge a fraction of the radius: a drawn size of 200 by 100 canvas
// units with the default values gives radius 0.5 * 200 = 100 and edge 0.15 * 100 = 15. Of the
// renderer's colour only the alpha counts.
bool WorldLayer::FogOf(const Camera& camera, SpriteRenderer& sr, Vec2& centre, float& radius, Color& color,
                       float& edge) {
    Material* m = sr.activeMaterial();
    if (!m || m->kind != MaterialKind::Fog) return false;
    Transform& t = sr.transform();
    Vec3 scale = t.lossyScale();
    float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
    centre = camera.WorldToCanvasPoint(t.position());
    radius = m->GetFloat(Material::kFogRadius, 0.5f) * std::max(w, h);
    color = m->GetColor(Material::kColor, kDefaultFog);
    color.a *= sr.color.a;
    edge = m->GetFloat(Material::kEdgeWidth, 0.15f) * radius;
    return true;
}

// Radii go in as canvas units and come out in output pixels. Radius 100 with edge 15 gives 12
// bands of 1.25 units from 85 outwards, the first at 0.5 / 12 of the fog's alpha and the last at
// 11.5 / 12. Neighbouring bands compute their common radius by the same expression, so they meet
// without gap or overlap. An edge of 0 gives no bands.
void WorldLayer::FogRings(float radius, Color color, float edge, float scale, std::vector<FogRing>& out) {
    // The soft rim: bands of rising opacity inside the circle's edge; then the dark beyond (everything,
    // for a circle of radius 0).
    out.clear();
    constexpr int kBands = 12;
    const float s = scale;
    if (radius > 0) {
        float inner = std::max(0.f, radius - std::max(0.f, edge));
        for (int k = 0; k < kBands && inner < radius; ++k) {
            float r0 = inner + (radius - inner) * static_cast<float>(k) / kBands;
            float r1 = inner + (radius - inner) * static_cast<float>(k + 1) / kBands;
            out.push_back(
                {r0 * s, r1 * s, ToSdl(color.WithAlpha(color.a * (static_cast<float>(k) + 0.5f) / kBands))});
        }
    }
    // An outer radius of -1 means no outer limit. This ring is added in every case, so the list is
    // never empty and its last entry is the full darkness.
    out.push_back({std::max(0.f, radius) * s, -1, ToSdl(color)});
}

// Half a chord is sqrt(radius² - dy²), with dy measured from the row's centre line. For inner 3,
// outer 5 and centre y 10.5, row 10 has dy 0 and gives two spans, 3 to 5 away on either side; row
// 14 has dy 4, misses the hole and gives one span reaching 3 to each side.
int WorldLayer::RingRow(int row, SDL_FPoint c, const FogRing& ring, int width, std::pair<int, int> spans[2]) {
    // The columns of one row whose pixel centres lie in the ring: none, one or two spans.
    auto col = [width](float x) { return std::clamp(RenderWindow::PixelEdge(x), 0, width); };
    float dy = static_cast<float>(row) + 0.5f - c.y;
    int left = 0, right = width;
    if (ring.outer >= 0) {
        // Rows beyond the circle end here, which also keeps the root below from a negative
        // argument.
        if (std::fabs(dy) >= ring.outer) return 0;
        float h = std::sqrt(ring.outer * ring.outer - dy * dy);
        left = col(c.x - h);
        right = col(c.x + h);
    }
    int n = 0;
    if (std::fabs(dy) < ring.inner) {
        float h = std::sqrt(ring.inner * ring.inner - dy * dy);
        int a = col(c.x - h), b = col(c.x + h);
        if (a > left) spans[n++] = {left, a};
        if (right > b) spans[n++] = {b, right};
    } else if (right > left) {
        spans[n++] = {left, right};
    }
    return n;
}

// An ellipse's bounding box does not tell its shape, so the columns of each of its rows go into
// the key as well.
void WorldLayer::AddLayerKey(const RenderWindow& window, const SDL_Rect& clip) {
    auto add = [this](int v) { worldKey_.push_back(static_cast<uint32_t>(v)); };
    add(clip.x);
    add(clip.y);
    add(clip.w);
    add(clip.h);
    add(static_cast<int>(window.OutputSize().x));
    add(static_cast<int>(window.OutputSize().y));
    for (const LayerRect& lr : layer_) {
        add(lr.px.x);
        add(lr.px.y);
        add(lr.px.w);
        add(lr.px.h);
        add((lr.color.r << 24) | (lr.color.g << 16) | (lr.color.b << 8) | lr.color.a);
        add(lr.ellipse);
    }
    for (const SpanRows& rows : ellipses_) {
        add(rows.top);
        add(static_cast<int>(rows.left.size()));
        for (size_t i = 0; i < rows.left.size(); ++i) {
            add(rows.left[i]);
            add(rows.right[i]);
        }
    }
}

// Only the first fog in drawing order is considered; if it is fully transparent, no later one is
// looked for. The 0 or 1 pushed here separates worlds without and with a planned fog, so a fog
// that appears or goes forces a rebuild.
bool WorldLayer::PlanFog(const Camera& camera, const std::vector<SpriteRenderer*>& visible, size_t first,
                         const RenderWindow& window) {
    // The fog and the boxes that guard the sprites under it, into the world's key; the rows come after.
    FogPlan& plan = plan_;
    plan.active = false;
    size_t f = first;
    Vec2 centre;
    float radius = 0, edge = 0;
    Color color;
    while (f < visible.size() && !FogOf(camera, *visible[f], centre, radius, color, edge)) ++f;
    if (f == visible.size() || color.a <= 0) {
        worldKey_.push_back(0);
        return false;
    }
    plan.fog = visible[f];
    plan.centre = window.ToOutput(centre);
    FogRings(radius, color, edge, window.scale(), plan.rings);
    const int height = static_cast<int>(window.OutputSize().y),
              width = static_cast<int>(window.OutputSize().x);
    worldKey_.push_back(1);
    // Floats are keyed by their bits, so that a move of less than a pixel, which can still change
    // the rows, is noticed.
    worldKey_.push_back(std::bit_cast<uint32_t>(plan.centre.x));
    worldKey_.push_back(std::bit_cast<uint32_t>(plan.centre.y));
    for (const FogRing& ring : plan.rings) {
        worldKey_.push_back(std::bit_cast<uint32_t>(ring.inner));
        worldKey_.push_back(std::bit_cast<uint32_t>(ring.outer));
        worldKey_.push_back((ring.color.r << 24) | (ring.color.g << 16) | (ring.color.b << 8) | ring.color.a);
    }
    guardBoxes_.clear();
    // The boxes of the sprites between the layer and the fog, two pixels wider all round than anything
    // they can draw (turned shapes and filtered images included).
    const float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    for (size_t i = first; i < f; ++i) {
        SpriteRenderer& sr = *visible[i];
        if (!sr.sprite || sr.sprite->shape == SpriteShape::None) continue;
        Transform& t = sr.transform();
        Vec3 scale = t.lossyScale();
        float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
        Vec2 c = camera.WorldToCanvasPoint(t.position());
        float rx = w / 2, ry = h / 2;
        // Half the diagonal reaches every corner at any angle: a turned 30 by 40 sprite gets 25
        // both ways.
        if (t.rotationZ() != 0) rx = ry = 0.5f * std::sqrt(w * w + h * h);
        SDL_FPoint a = window.ToOutput({c.x - rx, c.y - ry}), b = window.ToOutput({c.x + rx, c.y + ry});
        // Edges at 10.3 and 20.6 become columns [8, 23). Clamping to the output lets PlanFogRows
        // use a box's rows as indices without a check.
        int x0 = std::max(0, static_cast<int>(std::floor(a.x)) - 2);
        int x1 = std::min(width, static_cast<int>(std::ceil(b.x)) + 2);
        int y0 = std::max(0, static_cast<int>(std::floor(a.y)) - 2);
        int y1 = std::min(height, static_cast<int>(std::ceil(b.y)) + 2);
        if (x1 > x0 && y1 > y0) guardBoxes_.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    for (const SDL_Rect& g : guardBoxes_)
        for (int v : {g.x, g.y, g.w, g.h}) worldKey_.push_back(static_cast<uint32_t>(v));
    return true;
}

// Divides only the last ring, the darkness, between prefogged, which the layer paints in blended
// colours, and left, which still has to be blended after the guarded sprites. The lists of the
// other rings in left are just emptied.
void WorldLayer::PlanFogRows(const RenderWindow& window) {
    FogPlan& plan = plan_;
    const int height = static_cast<int>(window.OutputSize().y),
              width = static_cast<int>(window.OutputSize().x);
    plan.guard.resize(static_cast<size_t>(height));
    plan.prefogged.resize(static_cast<size_t>(height));
    for (auto& g : plan.guard) g.clear();
    for (const SDL_Rect& b : guardBoxes_)
        for (int y = b.y; y < b.y + b.h; ++y) plan.guard[static_cast<size_t>(y)].emplace_back(b.x, b.x + b.w);
    plan.left.resize(plan.rings.size());
    for (auto& l : plan.left) l.clear();
    for (int row = 0; row < height; ++row) {
        auto& g = plan.guard[static_cast<size_t>(row)];
        // Sorted by start, overlapping and touching boxes merge in one pass: [0, 5), [5, 9) and
        // [12, 15) become [0, 9) and [12, 15).
        std::sort(g.begin(), g.end());
        size_t k = 0;
        for (size_t j = 1; j < g.size(); ++j) {
            if (g[j].first <= g[k].second)
                g[k].second = std::max(g[k].second, g[j].second);
            else
                g[++k] = g[j];
        }
        // An empty row is skipped, as k + 1 would put a false interval into it.
        if (!g.empty()) g.resize(k + 1);
        // Each ring's columns of this row, less the guarded ones.
        auto& p = plan.prefogged[static_cast<size_t>(row)];
        p.clear();
        // The dark outside of this row (its last ring), less the guarded columns.
        const int r = static_cast<int>(plan.rings.size()) - 1;
        std::pair<int, int> spans[2];
        const int n = RingRow(row, plan.centre, plan.rings[static_cast<size_t>(r)], width, spans);
        for (int i = 0; i < n; ++i) {
            int x = spans[i].first;
            const int end = spans[i].second;
            // A dark span [0, 100) with guards [20, 30) and [90, 120) gives the prefogged pieces
            // [0, 20) and [30, 90), and leaves [20, 30) and [90, 100) for later.
            for (auto [g0, g1] : g) {
                if (g1 <= x) continue;
                if (g0 >= end) break;
                if (g0 > x) p.push_back({x, g0, r});
                int to = std::min(g1, end);
                plan.left[static_cast<size_t>(r)].push_back({std::max(x, g0), row, to - std::max(x, g0), 1});
                x = std::max(x, g1);
                if (x >= end) break;
            }
            if (x < end) p.push_back({x, end, r});
        }
        // LayerBand walks these pieces with an index that only moves forward, so they must be in
        // order and disjoint.
        assert(std::is_sorted(p.begin(), p.end(),
                              [](const FogPiece& a, const FogPiece& b) { return a.x1 <= b.x0; }));
    }
}

// Expects the segments of one band, disjoint, as LayerRows collects them. With a planned fog, y
// indexes prefogged, so the band must lie within the output's rows.
void WorldLayer::LayerBand(int y0, int y1) {
    // The band's visible segments, left to right, into the buckets; under a planned fog, row by row,
    // each segment split where the fog's rings will lie over it untouched.
    std::sort(segments_.begin(), segments_.end(),
              [](const Segment& a, const Segment& b) { return a.x0 < b.x0; });
    const size_t perColour = plan_.active ? plan_.rings.size() + 1 : 1;
    if (!plan_.active) {
        for (const Segment& g : segments_)
            buckets_[static_cast<size_t>(g.colour)].rects.push_back({g.x0, y0, g.x1 - g.x0, y1 - y0});
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const auto& pieces = plan_.prefogged[static_cast<size_t>(y)];
        size_t pi = 0;
        // A segment [0, 50) over a piece [10, 30) gives plain [0, 10), fogged [10, 30) and plain
        // [30, 50). The piece index is kept from one segment to the next, because a piece can
        // reach across several segments.
        for (const Segment& g : segments_) {
            auto& plain = buckets_[static_cast<size_t>(g.colour) * perColour].rects;
            int x = g.x0;
            while (x < g.x1) {
                while (pi < pieces.size() && pieces[pi].x1 <= x) ++pi;
                if (pi == pieces.size() || pieces[pi].x0 >= g.x1) {
                    plain.push_back({x, y, g.x1 - x, 1});
                    break;
                }
                if (pieces[pi].x0 > x) {
                    plain.push_back({x, y, pieces[pi].x0 - x, 1});
                    x = pieces[pi].x0;
                }
                int to = std::min(pieces[pi].x1, g.x1);
                // Each colour owns one plain bucket followed by one per ring. With 13 rings that
                // is 14 buckets a colour, so colour 1 under ring 12 goes to 1 * 14 + 1 + 12 = 27.
                buckets_[static_cast<size_t>(g.colour) * perColour + 1 + static_cast<size_t>(pieces[pi].ring)]
                    .rects.push_back({x, y, to - x, 1});
                x = to;
            }
        }
    }
}

// Returning false ends the layer at this sprite. When the result is true and drawsNothing is set,
// out must not be used.
bool WorldLayer::LayerShapeOf(const Camera& camera, SpriteRenderer& sr, const RenderWindow& window,
                              LayerRect& out, bool& drawsNothing) {
    // The same placement as the renderer's DrawWorldSprite; true for an opaque unturned rectangle or ellipse
    // (or a sprite that draws nothing at all), which can join the opening layer with the same pixels.
    Transform& t = sr.transform();
    Material* m = sr.activeMaterial();
    if (m && m->kind == MaterialKind::Fog) return false;
    drawsNothing = !sr.sprite || sr.sprite->shape == SpriteShape::None;
    if (drawsNothing) return true;
    const bool ellipse = sr.sprite->shape == SpriteShape::Circle;
    if ((sr.sprite->shape != SpriteShape::Rect && !ellipse) || (t.rotationZ() != 0 && !ellipse)) return false;
    Vec3 scale = t.lossyScale();
    float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
    Vec2 c = camera.WorldToCanvasPoint(t.position());
    float reach = 0.5f * std::sqrt(w * w + h * h);
    Color col = sr.color;
    if (m && m->HasColor(Material::kColor)) col = Mul(col, m->GetColor(Material::kColor));
    col = Mul(sr.sprite->tint, col);
    drawsNothing = w == 0 || h == 0 || col.a <= 0 || c.x + reach < 0 ||
                   c.x - reach > RenderWindow::kCanvasWidth || c.y + reach < 0 ||
                   c.y - reach > RenderWindow::kCanvasHeight;
    if (drawsNothing) return true;
    out.color = ToSdl(col);
    // The layer keeps only the topmost colour of each pixel, so a translucent shape, which needs
    // what lies below it, cannot join.
    if (out.color.a != 255) return false;
    Rect r{c.x - w / 2, c.y - h / 2, w, h};
    if (!ellipse) {
        out.px = window.PixelRect(r, r.Center());
        return true;
    }
    // As the renderer's DrawSoftwareShape draws it: a turned ellipse is no longer axis-aligned.
    if (t.rotationZ() != 0 && r.w != r.h) return false;
    // Rows are added only after the last test that can refuse the sprite, so a refused one leaves
    // none behind.
    ellipses_.emplace_back();
    SpanRows& rows = ellipses_.back();
    ShapeRaster::EllipseRows(window.ToOutput(r.Center()), std::fabs(r.w) / 2 * window.scale(),
                             std::fabs(r.h) / 2 * window.scale(), window, rows);
    int x0 = INT32_MAX, x1 = INT32_MIN;
    // Rows without pixels are left out, as their columns would stretch the bounding box.
    for (size_t i = 0; i < rows.left.size(); ++i)
        if (rows.right[i] > rows.left[i]) {
            x0 = std::min(x0, rows.left[i]);
            x1 = std::max(x1, rows.right[i]);
        }
    if (x1 <= x0) {
        // With no pixel centre inside, the rows are taken back, so that they enter neither the key
        // nor later indices.
        ellipses_.pop_back();
        drawsNothing = true;
        return true;
    }
    out.px = {x0, rows.top, x1 - x0, rows.bottom() - rows.top};
    out.ellipse = static_cast<int>(ellipses_.size()) - 1;
    return true;
}

// Rebuilds the buckets from layer_. The clip has to lie within the output when a fog is planned,
// because the rows found here index the fog's pieces.
void WorldLayer::LayerRows(const SDL_Rect& clip) {
    // Bands of rows between the shapes' top and bottom edges; in each band (each row of it, where an
    // ellipse crosses it) the shapes are taken from the topmost down, each drawing only the columns that
    // no higher one has drawn.
    edges_.clear();
    for (LayerRect& lr : layer_) {
        SDL_Rect clipped{};
        // A shape outside the clip stays in the list with an empty rectangle, so that layer_ and
        // colourOf_ keep the same indices.
        if (!SDL_IntersectRect(&lr.px, &clip, &clipped)) clipped = {0, 0, 0, 0};
        lr.px = clipped;
        if (lr.px.w <= 0 || lr.px.h <= 0) continue;
        edges_.push_back(lr.px.y);
        edges_.push_back(lr.px.y + lr.px.h);
    }
    std::sort(edges_.begin(), edges_.end());
    // A background over rows 0 to 100 and a rectangle over 20 to 60 give the edges 0, 20, 60, 100
    // and so three bands. No shape begins or ends inside a band, so one test decides for all its
    // rows.
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

    // One bucket of rectangles per colour of the layer, and under a planned fog one per colour and ring,
    // holding the colour with that ring blended in: the blend of one opaque pixel, done here once.
    colours_.clear();
    colourOf_.clear();
    for (const LayerRect& lr : layer_) {
        size_t k = 0;
        while (k < colours_.size() &&
               !(colours_[k].r == lr.color.r && colours_[k].g == lr.color.g && colours_[k].b == lr.color.b))
            ++k;
        if (k == colours_.size()) colours_.push_back(lr.color);
        colourOf_.push_back(static_cast<int>(k));
    }
    const size_t perColour = plan_.active ? plan_.rings.size() + 1 : 1;
    buckets_.resize(colours_.size() * perColour);
    for (size_t k = 0; k < colours_.size(); ++k) {
        const SDL_Color c = colours_[k];
        buckets_[k * perColour].color = c;
        for (size_t r = 0; r + 1 < perColour; ++r) {
            // The fog colour is premultiplied with the same rounding as SpanCanvas uses for its
            // fills, so prefogged pixels match those blended later. A channel of 100 under fog 8
            // with alpha 230 becomes 100 * 25 / 255 + 8 * 230 / 255 = 9 + 7 = 16.
            uint32_t ground = (255u << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
            SDL_Color f = plan_.rings[r].color;
            uint32_t premultiplied = (uint32_t(f.a) << 24) | (uint32_t(f.r * f.a / 255) << 16) |
                                     (uint32_t(f.g * f.a / 255) << 8) | uint32_t(f.b * f.a / 255);
            SpanCanvas::BlendRow(&ground, 1, premultiplied, f.a);
            buckets_[k * perColour + 1 + r].color = {static_cast<uint8_t>(ground >> 16),
                                                     static_cast<uint8_t>(ground >> 8),
                                                     static_cast<uint8_t>(ground), 255};
        }
    }
    for (Bucket& b : buckets_) b.rects.clear();
    for (size_t b = 0; b + 1 < edges_.size(); ++b) {
        const int y0 = edges_[b], y1 = edges_[b + 1];
        // A band that an ellipse crosses is taken row by row.
        bool byRow = false;
        for (const LayerRect& lr : layer_)
            byRow = byRow || (lr.ellipse >= 0 && lr.px.w > 0 && lr.px.h > 0 && lr.px.y <= y0 &&
                              lr.px.y + lr.px.h >= y1);
        for (int ya = y0; ya < y1; ya = byRow ? ya + 1 : y1) {
            const int yb = byRow ? ya + 1 : y1;
            covered_.clear();
            segments_.clear();
            // The list is in drawing order, so the walk from its end meets the topmost shape
            // first.
            for (size_t i = layer_.size(); i-- > 0;) {
                const LayerRect& lr = layer_[i];
                const SDL_Rect& p = lr.px;
                if (p.w <= 0 || p.h <= 0 || p.y > y0 || p.y + p.h < y1) continue;
                int x = p.x, x1 = p.x + p.w;
                if (lr.ellipse >= 0) {
                    const SpanRows& rows = ellipses_[static_cast<size_t>(lr.ellipse)];
                    // The ellipse's rows are not clipped, unlike its box, so the columns are
                    // clipped here. The row index is in range because the clipped box lies within
                    // the rows.
                    x = std::max(clip.x, rows.left[static_cast<size_t>(ya - rows.top)]);
                    x1 = std::min(clip.x + clip.w, rows.right[static_cast<size_t>(ya - rows.top)]);
                    if (x1 <= x) continue;
                }
                // The parts of [x, x1) outside every covered interval (kept sorted and disjoint).
                const int from = x;
                // With [10, 20) covered, a shape over [5, 40) adds the segments [5, 10) and [20,
                // 40). As x moves along, the start is kept apart so that the whole [5, 40) can be
                // marked as covered.
                for (const auto& [c0, c1] : covered_) {
                    if (c1 <= x) continue;
                    if (c0 >= x1) break;
                    if (c0 > x) segments_.push_back({x, c0, colourOf_[i]});
                    x = std::max(x, c1);
                    if (x >= x1) break;
                }
                if (x < x1) segments_.push_back({x, x1, colourOf_[i]});
                covered_.emplace_back(from, x1);
                std::sort(covered_.begin(), covered_.end());
                size_t k = 0;
                for (size_t j = 1; j < covered_.size(); ++j) {
                    if (covered_[j].first <= covered_[k].second)
                        covered_[k].second = std::max(covered_[k].second, covered_[j].second);
                    else
                        covered_[++k] = covered_[j];
                }
                covered_.resize(k + 1);
                // One interval across the whole clip hides every lower shape, so the rest need no
                // look.
                if (covered_.size() == 1 && covered_[0].first <= clip.x &&
                    covered_[0].second >= clip.x + clip.w)
                    break;  // the band is full
            }
            LayerBand(ya, yb);
        }
    }
    // Bands were taken from top to bottom, so each bucket has its rows in the rising order that
    // JoinRows requires.
    for (Bucket& b : buckets_) ShapeRaster::JoinRows(b.rects, 0);
}

// Replaces the content of out. Guarded columns are not taken out here, unlike in PlanFogRows, so
// the rectangles hold the full ring.
void WorldLayer::RingRects(SDL_FPoint c, const FogRing& ring, const RenderWindow& window,
                           std::vector<SDL_Rect>& out) {
    // The ring's pixels, one or two spans a row.
    const int height = static_cast<int>(window.OutputSize().y),
              width = static_cast<int>(window.OutputSize().x);
    int r0 = 0, r1 = height;
    if (ring.outer >= 0) {
        r0 = std::max(0, RenderWindow::PixelEdge(c.y - ring.outer));
        // The limits only narrow the search; RingRow decides for each row, so a row too many adds
        // nothing.
        r1 = std::min(height, RenderWindow::PixelEdge(c.y + ring.outer) + 1);
    }
    out.clear();
    std::pair<int, int> spans[2];
    for (int row = r0; row < r1; ++row) {
        int n = RingRow(row, c, ring, width, spans);
        for (int i = 0; i < n; ++i) out.push_back({spans[i].first, row, spans[i].second - spans[i].first, 1});
    }
}

}  // namespace engine
