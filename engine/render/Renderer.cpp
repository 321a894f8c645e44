/*
 * Draws a frame by turning shapes, sprites, fog and text into either lists of pixel rectangles
 * (software renderer) or SDL triangles and texture copies. Render refreshes the viewport and the
 * clip, paints the background and hands the visible sprites to the same drawing methods that other
 * modules call later in the frame. The work passes through shared scratch members: a shape is cut
 * into rows or vertices, the rows gather in spanRects_, and EmitSpans consumes them, so one shape
 * must be emitted before the next is begun. FinishGeometry does the same for the vertex list.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlColor.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Set by a successful Open and cleared by Close only while it still points to the renderer being
// closed.
Renderer* gActive = nullptr;

constexpr Color kDefaultBackground = Color::FromRGB(0x1B2338);

// Lets Render tell whether the canvas covers every pixel of the clip, in which case no bars are
// left to paint.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// Closing also clears gActive, so Active() does not hand out a destroyed renderer.
Renderer::~Renderer() {
    Close();
}

Renderer* Renderer::Active() {
    return gActive;
}

// Closing first makes a second Open start from empty caches. The renderer becomes the active one
// only on success, and the last one opened wins; after a failed Open it is left closed, though the
// new data directory stays set.
bool Renderer::Open(const RendererOptions& options) {
    Close();
    images_.SetDataDir(options.dataDir);
    if (!window_.Open(options)) return false;
    gActive = this;
    return true;
}

// Textures belong to the SDL renderer that made them, so they have to go before the window is
// closed. The world layer's kept rows are dropped with them and are built afresh by the next
// frame.
void Renderer::FreeTextures() {
    texts_.Clear();
    images_.Clear();
    shapes_.Clear();
    world_.Invalidate();
}

void Renderer::Close() {
    FreeTextures();
    // Read before the window closes, because the fonts are shared by all renderers: closing one
    // that was never opened must not close them.
    const bool wasOpen = window_.isOpen();
    window_.Close();
    if (wasOpen) Fonts::CloseAll();
    // If another renderer has been opened since, it stays the active one.
    if (gActive == this) gActive = nullptr;
}

// The frame.

void Renderer::Render() {
    // The log is cleared only past this check, so calling Render on a closed renderer leaves the
    // last recorded frame in the log.
    if (!window_.isOpen()) return;
    if (log_) log_->Clear();
    // The viewport comes first: the clip is reset from the window, and everything below maps
    // canvas units through it.
    window_.UpdateViewport();
    shapes_.Age();
    clip_.Reset(window_);

    // With no current engine, no RenderWorld or no camera, the frame is still cleared and filled
    // with the default background.
    RenderWorld* world = Engine::HasCurrent() ? Engine::Current().FindModule<RenderWorld>() : nullptr;
    Camera* camera = world ? world->MainCamera() : nullptr;
    Color background = camera ? camera->backgroundColor : kDefaultBackground;
    // The black of the letterbox is needed only where the canvas leaves some of the output, or where a
    // translucent background lets it through.
    SDL_Rect canvasPx = window_.PixelRect({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0});
    // On a software renderer the black fill is skipped when an opaque background will cover
    // everything. A 720 x 1280 output matches the canvas exactly and needs none; a 1080 x 1280 one
    // keeps scale 1 and leaves 180 pixels on each side to paint. Other renderers are cleared every
    // frame.
    if (!window_.softwareRaster() || ToSdl(background).a != 255 || !SameRect(canvasPx, clip_.pixels())) {
        SDL_Color black{0, 0, 0, 255};
        if (window_.softwareRaster()) {
            EmitRect(clip_.pixels(), black);
        } else {
            SDL_SetRenderDrawColor(window_.sdl(), 0, 0, 0, 255);
            SDL_RenderClear(window_.sdl());
        }
    }
    clip_.Apply(window_);
    if (camera)
        DrawWorld(*camera, background);
    else
        FillRect({0, 0, kCanvasWidth, kCanvasHeight}, background);
}

// Recorded copies and geometry carry the clip they were drawn with, so the current clip is applied
// again once the log has been played.
void Renderer::Replay(const DrawLog& log) {
    if (!window_.isOpen()) return;
    window_.BeforeOwnFill();
    log.Replay(window_.sdl());
    clip_.Apply(window_);
}

// The module is used without a null check because a camera reaches this method only through a
// RenderWorld that Render has already found.
void Renderer::DrawWorld(Camera& camera, Color background) {
    auto* world = Engine::Current().FindModule<RenderWorld>();
    world->CollectVisible(visible_);
    // The number of leading sprites the layer has already drawn. The loop below starts there, so
    // they are not painted twice; it stays 0 when no layer is built.
    size_t first = 0;
    SDL_Color bg = ToSdl(background);
    if (window_.softwareRaster() && bg.a == 255) {
        // The background and the opaque shapes that open the world, drawn as one layer (its rows kept
        // from last frame while nothing they depend on changed).
        first = world_.Build(camera, visible_, bg, window_, clip_.pixels());
        EmitLayerBuckets();
    } else {
        // No layer is built this frame, so rows kept from an earlier one must not be taken as
        // current.
        world_.Invalidate();
        FillRect({0, 0, kCanvasWidth, kCanvasHeight}, background);
    }
    // While this is set, DrawSoftwareShape goes round the shape cache. It must be cleared after
    // the loop, or the UI's shapes would stop being cached.
    drawingWorld_ = true;
    for (size_t i = first; i < visible_.size(); ++i) {
        // Read by DrawFog, and true only for the sprite whose fog went into the layer. It is reset
        // after each sprite so that any other DrawFog call paints its fog in full.
        drawingPlannedFog_ = world_.Plans(visible_[i]);
        DrawWorldSprite(camera, *visible_[i]);
        drawingPlannedFog_ = false;
    }
    drawingWorld_ = false;
    world_.EndWorld();
}

void Renderer::EmitLayerBuckets() {
    for (WorldLayer::Bucket& b : world_.buckets()) {
        if (b.rects.empty()) continue;
        // Swapping lends the bucket's rows to EmitSpans without a copy. EmitSpans clips them in
        // place, so the second swap hands back the clipped rows.
        spanRects_.swap(b.rects);
        EmitSpans(b.color);
        spanRects_.swap(b.rects);
    }
}

void Renderer::DrawWorldSprite(const Camera& camera, SpriteRenderer& sr) {
    Transform& t = sr.transform();
    Vec3 pos = t.position();
    Vec3 scale = t.lossyScale();
    // Canvas units per world unit. With 0.01 world units per canvas unit this is 100, so a sprite
    // 2 units wide at scale -1.5 becomes 2 * 1.5 * 100 = 300 canvas units wide; the minus sign is
    // turned into a flip further down.
    float ppu = 1 / camera.WorldUnitsPerCanvasUnit();
    float w = sr.size.x * std::fabs(scale.x) * ppu, h = sr.size.y * std::fabs(scale.y) * ppu;
    Vec2 c = camera.WorldToCanvasPoint(pos);
    Material* m = sr.activeMaterial();

    Vec2 fogCentre;
    float radius = 0, edge = 0;
    Color fog;
    // Tested before the sprite, so a fog renderer draws even with no sprite set.
    if (WorldLayer::FogOf(camera, sr, fogCentre, radius, fog, edge)) {
        DrawFog(fogCentre, radius, fog, edge);
        return;
    }
    if (!sr.sprite) return;
    // Skip what lies wholly outside the canvas.
    float reach = 0.5f * std::sqrt(w * w + h * h);
    // The reach is half the diagonal, which covers the sprite at any rotation. A 300 x 400 sprite
    // reaches 250 units, so it is skipped with its centre at x = -251 but not at -250.
    if (c.x + reach < 0 || c.x - reach > kCanvasWidth || c.y + reach < 0 || c.y - reach > kCanvasHeight)
        return;
    Color col = sr.color;
    if (m && m->HasColor(Material::kColor)) col = Mul(col, m->GetColor(Material::kColor));
    // The rectangle is built around the centre point. Comparing the flip flag with the sign of the
    // scale works as an exclusive or: flipX on a sprite with negative x scale cancels out.
    DrawSprite(*sr.sprite, {c.x - w / 2, c.y - h / 2, w, h}, col, t.rotationZ(), {},
               sr.flipX != (scale.x < 0), sr.flipY != (scale.y < 0));
}

// Geometry: shapes built as triangles in canvas units around their unrotated rectangle, then cut by the
// fill, turned and mapped to output pixels; solid ones cut into rows on a software renderer, the rest
// drawn by SDL in one SDL_RenderGeometry call.

void Renderer::FinishGeometry(Vec2 pivot, float rotationDeg, SDL_Texture* texture) {
    // Consumes the vertices gathered in geometry_: turns them about the pivot, maps them to output
    // pixels, draws them and empties the list. An empty list, such as a fill that cut everything
    // away, draws nothing.
    std::vector<SDL_Vertex>& verts = geometry_.verts();
    if (verts.empty()) return;
    // Counter-clockwise as seen on screen, like the world's rotation about z.
    float cs = 1, sn = 0;
    if (rotationDeg != 0) {
        cs = std::cos(rotationDeg * kDeg2Rad);
        sn = std::sin(rotationDeg * kDeg2Rad);
    }
    for (auto& v : verts) v.position = window_.Turned({v.position.x, v.position.y}, pivot, cs, sn);
    bool uniform = !texture;
    // A list of rows has a single colour, so a textured shape or one whose vertices differ in
    // colour has to go to SDL even on a software renderer.
    for (size_t i = 1; uniform && i < verts.size(); ++i) {
        const SDL_Color &a = verts[i].color, &b = verts[0].color;
        uniform = a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    if (window_.softwareRaster() && uniform) {
        raster_.Triangles(verts, window_, spanRects_);
        EmitSpans(verts[0].color);
    } else {
        SDL_RenderGeometry(window_.sdl(), texture, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
        window_.SdlDrew();
        if (log_) log_->AddGeometry(texture, verts.data(), verts.size(), clip_.pixels());
    }
    // Callers that draw band after band add to this list right after each call and count on
    // finding it empty.
    verts.clear();
}

// Emits the shape's rows without the parts in `hole` (the middle of a ring or band) and in `cover`
// (what an opaque panel will paint over). Either may be null.
void Renderer::EmitRows(const SpanRows& shape, const SpanRows* hole, const SpanRows* cover, SDL_Color c) {
    raster_.RowRects(shape, hole, cover, spanRects_);
    EmitSpans(c);
}

void Renderer::EmitSpans(SDL_Color c) {
    // spanRects_, clipped, drawn in one go.
    if (shapes_.recording()) shapes_.Record(spanRects_, c);
    // The shape cache has been given the rows before this clipping, so a shape first drawn half
    // outside a scroll view can be drawn again whole under another clip.
    const SDL_Rect& clip = clip_.pixels();
    const int cx0 = clip.x, cy0 = clip.y, cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
    size_t n = 0;
    // Compacts the list in place: each rectangle read writes at most one, so n never passes the
    // one being read. With a clip from x = 15 to 100, a rectangle at x = 10 of width 20 becomes x
    // = 15, width 15.
    for (const SDL_Rect& r : spanRects_) {
        int x0 = std::max(r.x, cx0), x1 = std::min(r.x + r.w, cx1);
        int y0 = std::max(r.y, cy0), y1 = std::min(r.y + r.h, cy1);
        if (x1 > x0 && y1 > y0) spanRects_[n++] = {x0, y0, x1 - x0, y1 - y0};
    }
    spanRects_.resize(n);
    if (spanRects_.empty() || c.a == 0) return;
    if (log_) log_->AddFills(spanRects_.data(), spanRects_.size(), c);
    // With a span canvas attached the pixels are written directly rather than through SDL, and
    // BeforeOwnFill has to come before that write.
    if (window_.canvas().attached()) {
        window_.BeforeOwnFill();
        window_.canvas().FillRects(spanRects_.data(), spanRects_.size(), c);
        return;
    }
    // Opaque spans are plain fills, much faster than blending in the software renderer.
    SDL_SetRenderDrawBlendMode(window_.sdl(), c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(window_.sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(window_.sdl(), spanRects_.data(), static_cast<int>(spanRects_.size()));
    // Blending is the state the other code expects: SDL draws untextured geometry with this mode,
    // so translucent shadow and fog bands would overwrite what is below if it stayed at NONE.
    SDL_SetRenderDrawBlendMode(window_.sdl(), SDL_BLENDMODE_BLEND);
    window_.SdlDrew();
}

// Kept rows are in output pixels, so they are looked up by scale and offset as well as by key.
// After a false return the caller must draw the shape and then call EndCachedShape, or later fills
// would be recorded into it.
bool Renderer::DrawCachedShape(const ShapeCache::Key& key) {
    const ShapeCache::Shape* shape = shapes_.Find(key, window_.scale(), window_.offset());
    if (!shape) return false;
    for (const ShapeCache::Run& run : shape->runs) {
        // Copied, not swapped, because EmitSpans clips in place and would cut the kept rows. A run
        // with first 4 and count 3 takes rectangles 4, 5 and 6.
        spanRects_.assign(shape->rects.begin() + static_cast<long>(run.first),
                          shape->rects.begin() + static_cast<long>(run.first + run.count));
        EmitSpans(run.color);
    }
    return true;
}

// `r` must not refer to an element of spanRects_, which is emptied before `r` is read.
void Renderer::EmitRect(const SDL_Rect& r, SDL_Color c) {
    spanRects_.clear();
    spanRects_.push_back(r);
    EmitSpans(c);
}

void Renderer::CopyTexture(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& dst, bool turnable,
                           double angle, SDL_RendererFlip flip) {
    // Colour and alpha mods stay on the texture until they are set again, so they are set for
    // every copy, and DrawSprite puts them back to 255 before drawing textured triangles.
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    if (turnable)
        SDL_RenderCopyExF(window_.sdl(), texture, nullptr, &dst, angle, nullptr, flip);
    else
        SDL_RenderCopyF(window_.sdl(), texture, nullptr, &dst);
    window_.SdlDrew();
    if (log_) log_->AddCopy(texture, mod, clip_.pixels(), dst, turnable, angle, flip);
}

void Renderer::FillRect(const Rect& r, Color c) {
    if (!window_.isOpen() || c.a <= 0) return;
    if (window_.softwareRaster()) {
        EmitRect(window_.PixelRect(r, r.Center()), ToSdl(c));
        return;
    }
    // Here the edges keep their fractions of a pixel; only the software path snaps them to whole
    // pixels.
    SDL_FPoint p = window_.ToOutput({r.x, r.y});
    SDL_FRect out{p.x, p.y, r.w * window_.scale(), r.h * window_.scale()};
    SDL_Color k = ToSdl(c);
    SDL_SetRenderDrawBlendMode(window_.sdl(), k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(window_.sdl(), k.r, k.g, k.b, k.a);
    SDL_RenderFillRectF(window_.sdl(), &out);
    SDL_SetRenderDrawBlendMode(window_.sdl(), SDL_BLENDMODE_BLEND);
}

void Renderer::FillRoundedSoftware(const Rect& r, float radius, Color c, const Shadow* shadow) {
    ShapeCache::Key key;
    ShapeCache::KeyWriter w{key.words};
    // The leading 1 marks a rounded panel. DrawSoftwareShape's keys have 2 in the low byte of this
    // word, so the two kinds cannot match each other.
    w.Add(uint32_t{1});
    w.Add(r);
    w.Add(radius);
    w.Add(ToSdl(c));
    // A shadow with no opacity counts as none, so both cases share one cache entry.
    const bool shaded = shadow && shadow->color.a > 0;
    w.Add(uint32_t{shaded});
    if (shaded) {
        // The shadow's colour goes in as floats, unlike the panel's, because each band's opacity
        // is worked out from the unrounded alpha. Two shadows that round to the same bytes can
        // still have different bands.
        w.Add(shadow->color.r);
        w.Add(shadow->color.g);
        w.Add(shadow->color.b);
        w.Add(shadow->color.a);
        w.Add(shadow->offset.x);
        w.Add(shadow->offset.y);
        w.Add(shadow->blur);
    }
    if (DrawCachedShape(key)) return;
    FillRoundedRows(r, radius, c, shadow);
    EndCachedShape(true);
}

void Renderer::FillRoundedRows(const Rect& r, float radius, Color c, const Shadow* shadow) {
    // The panel's rows; under an opaque panel its shadow is drawn only where it shows (the fringe).
    SDL_Color panel = ToSdl(c);
    // Cut first, though the panel is painted last, because the shadow needs these rows to know
    // what will be hidden.
    coverRows_.Reset(0, 0);
    if (panel.a > 0) {
        ShapeGeometry::RoundedOutline(r, radius, outline_);
        raster_.TurnOutline(outline_, r.Center(), 0, window_);
        raster_.ConvexRows(window_, coverRows_);
    }
    if (shadow && shadow->color.a > 0) {
        // Only a fully opaque panel hides its shadow; under a translucent one the whole shadow is
        // drawn and shows through.
        const SpanRows* cover = panel.a == 255 ? &coverRows_ : nullptr;
        Rect s{r.x + shadow->offset.x, r.y + shadow->offset.y, r.w, r.h};
        float blur = std::max(0.f, shadow->blur);
        // Held to half the shorter side: a 100 x 40 panel asking for radius 30 gets 20. The bands
        // then widen from the radius really drawn.
        float rr = std::max(0.f, std::min(radius, std::min(s.w, s.h) / 2));
        ShapeGeometry::RoundedOutline(s, rr, outline_);
        raster_.TurnOutline(outline_, s.Center(), 0, window_);
        raster_.ConvexRows(window_, holeRows_);
        EmitRows(holeRows_, nullptr, cover, ToSdl(shadow->color));
        constexpr int kBands = 8;
        for (int k = 0; k < kBands && blur > 0; ++k) {
            // Bands widen evenly while the opacity falls. For blur 14 and alpha 0.35 the first
            // band reaches 1.75 units at alpha 0.328, and the eighth reaches 14 units at 0.022.
            float e = blur * static_cast<float>(k + 1) / kBands;
            ShapeGeometry::RoundedOutline({s.x - e, s.y - e, s.w + 2 * e, s.h + 2 * e}, rr + e, outline_);
            raster_.TurnOutline(outline_, s.Center(), 0, window_);
            raster_.ConvexRows(window_, shapeRows_);
            float alpha = shadow->color.a * (1 - (static_cast<float>(k) + 0.5f) / kBands);
            EmitRows(shapeRows_, &holeRows_, cover, ToSdl(shadow->color.WithAlpha(alpha)));
            // The outline just drawn becomes the hole of the next, wider one, so no pixel gets two
            // bands and the overlap does not darken.
            std::swap(shapeRows_, holeRows_);
        }
    }
    if (panel.a > 0) EmitRows(coverRows_, nullptr, nullptr, panel);
}

void Renderer::FillRoundedRect(const Rect& r, float radius, Color c, const Shadow* shadow) {
    if (!window_.isOpen()) return;
    if (window_.softwareRaster()) {
        FillRoundedSoftware(r, radius, c, shadow);
        return;
    }
    geometry_.verts().clear();
    if (shadow && shadow->color.a > 0) {
        // The shadow: the panel's shape, offset, fading to nothing over `blur` units around it in bands
        // of falling opacity (solid bands rasterize without seams everywhere).
        Rect s{r.x + shadow->offset.x, r.y + shadow->offset.y, r.w, r.h};
        float blur = std::max(0.f, shadow->blur);
        float rr = std::max(0.f, std::min(radius, std::min(s.w, s.h) / 2));
        geometry_.AddRoundedRect(s, rr, ToSdl(shadow->color));
        FinishGeometry(s.Center(), 0, nullptr);
        constexpr int kBands = 8;
        // Seeds the loop: each pass swaps the last outer outline into outline_, so neighbouring
        // bands share their edge points exactly.
        ShapeGeometry::RoundedOutline(s, rr, outline2_);
        for (int k = 0; k < kBands && blur > 0; ++k) {
            std::swap(outline_, outline2_);
            float e = blur * static_cast<float>(k + 1) / kBands;
            ShapeGeometry::RoundedOutline({s.x - e, s.y - e, s.w + 2 * e, s.h + 2 * e}, rr + e, outline2_);
            float alpha = shadow->color.a * (1 - (static_cast<float>(k) + 0.5f) / kBands);
            SDL_Color band = ToSdl(shadow->color.WithAlpha(alpha));
            // Both edges get the same colour, which keeps the band solid and lets FinishGeometry
            // treat it as uniform.
            geometry_.AddRing(outline_, outline2_, band, band);
            FinishGeometry(s.Center(), 0, nullptr);
        }
    }
    if (c.a > 0) {
        geometry_.AddRoundedRect(r, radius, ToSdl(c));
        FinishGeometry(r.Center(), 0, nullptr);
    }
}

// Whole images are copied by SDL, simple shapes on a software renderer are cut into rows, and
// everything else becomes triangles. Partly filled images also take the triangle route, since a
// plain copy cannot be cut.
void Renderer::DrawSprite(const Sprite& sprite, const Rect& r, Color tint, float rotationDeg,
                          const FillSpec& fill, bool flipX, bool flipY) {
    if (!window_.isOpen() || sprite.shape == SpriteShape::None || r.w == 0 || r.h == 0) return;
    Color c = Mul(sprite.tint, tint);
    if (c.a <= 0) return;
    geometry_.verts().clear();
    SDL_Texture* texture = nullptr;
    if (sprite.shape == SpriteShape::Image) {
        const ImageCache::Image* img = images_.Get(window_.sdl(), sprite);
        texture = img->texture;
        if (!texture) return;
        if (img->placeholder) c = Color::White().WithAlpha(c.a);  // the checker shows whatever the tint
        if (fill.method == FillMethod::None || fill.amount >= 1) {
            SDL_FPoint p = window_.ToOutput({r.x, r.y});
            SDL_FRect dst{p.x, p.y, r.w * window_.scale(), r.h * window_.scale()};
            int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            // SDL turns clockwise for positive angles and the engine counter-clockwise, hence the
            // minus sign.
            CopyTexture(texture, ToSdl(c), dst, true, -rotationDeg, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // Textured geometry takes its colour from the vertices alone.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else if (window_.softwareRaster() && DrawSoftwareShape(sprite, r, c, rotationDeg, fill, flipX, flipY)) {
        return;
    }
    geometry_.AddShape(sprite, r, ToSdl(c), flipX, flipY, window_.scale());
    // The fill is cut while the shape is still unrotated, so it runs along the shape's own axes
    // and turns with it.
    geometry_.ApplyFill(r, fill);
    FinishGeometry(r.Center(), rotationDeg, texture);
}

bool Renderer::DrawSoftwareShape(const Sprite& sprite, const Rect& r, Color color, float rotationDeg,
                                 const FillSpec& fill, bool flipX, bool flipY) {
    // The world moves from frame to frame; its shapes are cut as they come.
    if (drawingWorld_) return DrawSoftwareShapeRows(sprite, r, color, rotationDeg, fill, flipX, flipY);
    ShapeCache::Key key;
    ShapeCache::KeyWriter w{key.words};
    // One word holds the mark 2, the shape from bit 8, the fill method from bit 16 and three flags
    // from bit 24. A shape of value 3 with method 0 and flipX set gives 0x01000302.
    w.Add(uint32_t{2} | (uint32_t(sprite.shape) << 8) | (uint32_t(fill.method) << 16) |
          (uint32_t{flipX} << 24) | (uint32_t{flipY} << 25) | (uint32_t{fill.clockwise} << 26));
    w.Add(r);
    w.Add(ToSdl(color));
    w.Add(rotationDeg);
    w.Add(fill.amount);
    w.Add(static_cast<uint32_t>(fill.origin));
    w.Add(sprite.ringThickness);
    w.Add(sprite.cornerRadius);
    if (DrawCachedShape(key)) return true;
    const bool drawn = DrawSoftwareShapeRows(sprite, r, color, rotationDeg, fill, flipX, flipY);
    // When the shape is left to triangles nothing is kept, and recording ends here, so the rows
    // those triangles produce are not stored under this key.
    EndCachedShape(drawn);
    return drawn;
}

bool Renderer::DrawSoftwareShapeRows(const Sprite& sprite, const Rect& r, Color color, float rotationDeg,
                                     const FillSpec& fill, bool flipX, bool flipY) {
    // The shapes that need no triangles: false leaves the shape to them (stars, radial fills, turned
    // ellipses).
    const bool whole = fill.method == FillMethod::None || fill.amount >= 1;
    // An empty fill counts as drawn, which keeps the caller from trying triangles for nothing.
    if (!whole && fill.amount <= 0) return true;
    const SDL_Color c = ToSdl(color);
    const Vec2 ctr = r.Center();
    switch (sprite.shape) {
        case SpriteShape::Rect: {
            if (rotationDeg != 0 || (!whole && fill.method == FillMethod::Radial360)) break;
            // A partial fill of a rectangle is a smaller rectangle.
            Rect part = r;
            if (!whole && fill.method == FillMethod::Horizontal) {
                // Origin 1 fills from the right, any other from the left. For x = 100, width 200
                // and amount 0.25 that is 250 to 300 or 100 to 150.
                float x0 = fill.origin == 1 ? r.x + r.w * (1 - fill.amount) : r.x;
                float x1 = fill.origin == 1 ? r.x + r.w : r.x + r.w * fill.amount;
                part = {x0, r.y, x1 - x0, r.h};
            } else if (!whole && fill.method == FillMethod::Vertical) {
                // y runs down, so origin 1 fills from the top and any other from the bottom: with
                // y = 0, height 100 and amount 0.3, that is 0 to 30 or 70 to 100.
                float y0 = fill.origin == 1 ? r.y : r.y + r.h * (1 - fill.amount);
                float y1 = fill.origin == 1 ? r.y + r.h * fill.amount : r.y + r.h;
                part = {r.x, y0, r.w, y1 - y0};
            }
            EmitRect(window_.PixelRect(part, ctr), c);
            return true;
        }
        case SpriteShape::Circle:
        case SpriteShape::Ring: {
            // Turning a true circle changes nothing, so rotation matters only when the sides
            // differ. Flips are ignored because an ellipse is symmetric.
            if (!whole || (rotationDeg != 0 && r.w != r.h)) break;
            SDL_FPoint centre = window_.ToOutput(ctr);
            float rx = std::fabs(r.w) / 2 * window_.scale(), ry = std::fabs(r.h) / 2 * window_.scale();
            ShapeRaster::EllipseRows(centre, rx, ry, window_, shapeRows_);
            if (sprite.shape == SpriteShape::Circle) {
                EmitRows(shapeRows_, nullptr, nullptr, c);
            } else {
                // The thickness is a fraction of the radius: 0.2 on a radius of 50 pixels leaves a
                // hole of radius 40.
                float inner = 1 - math::Clamp01(sprite.ringThickness);
                ShapeRaster::EllipseRows(centre, rx * inner, ry * inner, window_, holeRows_);
                EmitRows(shapeRows_, &holeRows_, nullptr, c);
            }
            return true;
        }
        case SpriteShape::RoundedRect:
        case SpriteShape::Triangle:
        case SpriteShape::Diamond: {
            if (!whole) break;
            if (sprite.shape == SpriteShape::RoundedRect)
                ShapeGeometry::RoundedOutline(r, sprite.cornerRadius * std::min(r.w, r.h), outline_);
            else if (sprite.shape == SpriteShape::Triangle)
                outline_ = {{ctr.x, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
            else
                outline_ = {{ctr.x, r.y}, {r.x + r.w, ctr.y}, {ctr.x, r.y + r.h}, {r.x, ctr.y}};
            // Mirrored before turning, so a flip acts along the shape's own axes. A single flip
            // also reverses the direction in which the points run round the outline, so ConvexRows
            // is given both directions.
            for (Vec2& p : outline_) {
                if (flipX) p.x = 2 * ctr.x - p.x;
                if (flipY) p.y = 2 * ctr.y - p.y;
            }
            raster_.TurnOutline(outline_, ctr, rotationDeg, window_);
            raster_.ConvexRows(window_, shapeRows_);
            EmitRows(shapeRows_, nullptr, nullptr, c);
            return true;
        }
        default:
            break;
    }
    return false;
}

void Renderer::DrawFog(Vec2 centre, float radius, Color color, float edge) {
    if (!window_.isOpen() || color.a <= 0) return;
    if (window_.softwareRaster()) {
        // Exact circles row by row: quick for the full-screen dark, and the bands meet without gaps. A
        // fog planned with the ground layer is left only the columns that the layer could not darken.
        if (!drawingPlannedFog_ && radius <= 0) {
            FillRect({0, 0, kCanvasWidth, kCanvasHeight}, color);
            return;
        }
        if (drawingPlannedFog_) {
            // The soft rim blends as it is (its rows kept with the plan); of the dark beyond, only the
            // guarded columns are left.
            const WorldLayer::FogPlan& plan = world_.PlannedFog(window_);
            // The last ring is the solid dark beyond the rim and is handled after the loop.
            // Writing the test as r + 1 < size avoids the wrap-around of size - 1 on an empty
            // list.
            for (size_t r = 0; r + 1 < plan.rings.size(); ++r) {
                spanRects_.assign(plan.rims[r].begin(), plan.rims[r].end());
                EmitSpans(plan.rings[r].color);
            }
            // Copied because the plan is kept between frames and EmitSpans cuts its input in
            // place.
            spanRects_.assign(plan.left.back().begin(), plan.left.back().end());
            EmitSpans(plan.rings.back().color);
        } else {
            WorldLayer::FogRings(radius, color, edge, window_.scale(), rings_);
            for (const WorldLayer::FogRing& ring : rings_) {
                WorldLayer::RingRects(window_.ToOutput(centre), ring, window_, spanRects_);
                EmitSpans(ring.color);
            }
        }
        return;
    }
    if (radius <= 0) {
        FillRect({0, 0, kCanvasWidth, kCanvasHeight}, color);
        return;
    }
    // Far enough to cover the canvas from the centre, wherever the centre is.
    float far = 0;
    const Vec2 corners[4] = {{0, 0}, {kCanvasWidth, 0}, {0, kCanvasHeight}, {kCanvasWidth, kCanvasHeight}};
    // The distance to the farthest corner: 734.3 for a centre at (360, 640). The 8 added below
    // leaves room for the outline being a polygon, whose straight sides run slightly inside the
    // circle.
    for (Vec2 k : corners) far = std::max(far, Vec2::Distance(k, centre));
    far += 8;
    // An edge wider than the radius softens the circle right to its centre; a zero or negative
    // edge makes inner equal to radius, and the loop below draws no soft rim.
    float inner = std::max(0.f, radius - std::max(0.f, edge));
    constexpr int kBands = 12;
    // Rings share their edge points exactly (each is the unit circle scaled the same way), so the soft
    // rim's bands of rising opacity and the solid dark beyond meet without gaps.
    ShapeGeometry::EllipseOutline({0, 0}, {1, 1}, window_.scale(), unitCircle_, 128);
    auto ring = [&](float rad, std::vector<Vec2>& out) {
        out.clear();
        for (Vec2 d : unitCircle_) out.push_back({centre.x + d.x * rad, centre.y + d.y * rad});
    };
    ring(inner, outline2_);
    for (int k = 0; k < kBands && inner < radius; ++k) {
        std::swap(outline_, outline2_);
        ring(inner + (radius - inner) * static_cast<float>(k + 1) / kBands, outline2_);
        // Each band takes the opacity at its middle, from 0.5/12 (about 4%) of the fog's alpha at
        // the inside to 11.5/12 (about 96%) at the rim.
        SDL_Color band = ToSdl(color.WithAlpha(color.a * (static_cast<float>(k) + 0.5f) / kBands));
        geometry_.AddRing(outline_, outline2_, band, band);
        FinishGeometry(centre, 0, nullptr);
    }
    // When the clear circle already reaches past every corner there is no dark left to draw.
    if (radius < far) {
        ring(radius, outline_);
        ring(far, outline2_);
        SDL_Color full = ToSdl(color);
        geometry_.AddRing(outline_, outline2_, full, full);
        FinishGeometry(centre, 0, nullptr);
    }
}

void Renderer::DrawText(std::string_view text, FontWeight weight, float size, Color color, Vec2 topLeft) {
    if (!window_.isOpen() || text.empty() || color.a <= 0) return;
    // The line is made at its final pixel size, at least 1, so it is copied without scaling: size
    // 24 at scale 1.5 gives 36 pixels.
    int px = std::max(1, static_cast<int>(std::lround(size * window_.scale())));
    const TextCache::Line* t = texts_.Get(window_.sdl(), window_.canvas().attached(), text, weight, px);
    if (!t) return;
    SDL_FPoint p = window_.ToOutput(topLeft);
    // Whole-pixel positions keep the glyphs sharp, and make the integer casts for BlendImage
    // exact.
    SDL_FRect dst{std::round(p.x), std::round(p.y), static_cast<float>(t->w), static_cast<float>(t->h)};
    if (t->pixels) {
        // Our own blend of the line, recorded as the copy SDL would make of it.
        const SDL_Color mod = ToSdl(color);
        window_.BeforeOwnFill();
        window_.canvas().BlendImage(t->pixels, static_cast<int>(dst.x), static_cast<int>(dst.y), mod);
        if (log_) log_->AddCopy(t->texture, mod, clip_.pixels(), dst, false, 0, SDL_FLIP_NONE);
        return;
    }
    CopyTexture(t->texture, ToSdl(color), dst, false, 0, SDL_FLIP_NONE);
}

// Takes two passes, since the baseline depends on the tallest run. With ascents of 30 and 20, the
// second run is placed 10 units lower so that both stand on the same line.
void Renderer::DrawTextRuns(std::span<const TextRun> runs, Vec2 topLeft) {
    if (!window_.isOpen()) return;
    float ascent = 0;
    for (const TextRun& run : runs)
        ascent =
            std::max(ascent, Fonts::Ascent(run.weight, std::max(1, static_cast<int>(std::lround(run.size)))));
    float x = topLeft.x;
    for (const TextRun& run : runs) {
        // Measured at the size in canvas units, not output pixels, so the spacing of the runs does
        // not change with the window's scale.
        int px = std::max(1, static_cast<int>(std::lround(run.size)));
        float a = Fonts::Ascent(run.weight, px);
        DrawText(run.text, run.weight, run.size, run.color, {x, topLeft.y + ascent - a});
        x += Fonts::Measure(run.text, run.weight, px).x;
    }
}

}  // namespace engine
