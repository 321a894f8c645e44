/*
 * Draws are appended to one ordered list, while their rectangles and vertices go into two shared
 * arrays that the entries address by start index and count. Replay walks the list from the front
 * and sets the clip anew for each entry, because fills, copies and shapes need different ones.
 * Clear empties the list and both arrays together, since the stored indices mean nothing without
 * them. The surface comparison uses none of this state.
 */
#include "engine/render/DrawLog.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

void DrawLog::Clear() {
    ops_.clear();
    rects_.clear();
    vertices_.clear();
    fills_ = 0;
    blended_ = opaque_ = 0;
}

void DrawLog::AddFills(const SDL_Rect* rects, size_t count, SDL_Color color) {
    // An empty or fully transparent fill leaves no entry, so FillCount counts only fills that can
    // change pixels.
    if (count == 0 || color.a == 0) return;
    Op op;
    op.kind = Kind::Fill;
    op.color = color;
    // An index rather than a pointer, because the array may move as it grows. With 5 rectangles
    // already stored, 3 new ones give first 5 and count 3.
    op.first = rects_.size();
    op.count = count;
    long pixels = 0;
    for (size_t i = 0; i < count; ++i) {
        rects_.push_back(rects[i]);
        // Widened before multiplying. Overlapping rectangles count twice, as they are also painted
        // twice.
        pixels += static_cast<long>(rects[i].w) * rects[i].h;
    }
    (color.a == 255 ? opaque_ : blended_) += pixels;
    ops_.push_back(op);
    // One step per Fill entry: CopyCount subtracts this from the number of entries.
    ++fills_;
}

void DrawLog::AddCopy(SDL_Texture* texture, SDL_Color mod, const SDL_Rect& clip, const SDL_FRect& dst,
                      bool turnable, double angle, SDL_RendererFlip flip) {
    Op op;
    op.kind = Kind::Copy;
    op.texture = texture;
    op.color = mod;
    op.clip = clip;
    op.dst = dst;
    op.turnable = turnable;
    op.angle = angle;
    op.flip = flip;
    ops_.push_back(op);
}

void DrawLog::AddGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, size_t count,
                          const SDL_Rect& clip) {
    Op op;
    op.kind = Kind::Geometry;
    op.texture = texture;
    op.clip = clip;
    op.first = vertices_.size();
    op.count = count;
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    ops_.push_back(op);
}

void DrawLog::Replay(SDL_Renderer* renderer) const {
    for (const Op& op : ops_) {
        switch (op.kind) {
            case Kind::Fill:
                // These rectangles were clipped before they were recorded, so the clip of an
                // earlier copy must not cut them again.
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer,
                                           op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRects(renderer, rects_.data() + op.first, static_cast<int>(op.count));
                break;
            case Kind::Copy:
                SDL_RenderSetClipRect(renderer, &op.clip);
                SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
                SDL_SetTextureAlphaMod(op.texture, op.color.a);
                if (op.turnable)
                    SDL_RenderCopyExF(renderer, op.texture, nullptr, &op.dst, op.angle, nullptr, op.flip);
                else
                    SDL_RenderCopyF(renderer, op.texture, nullptr, &op.dst);
                break;
            case Kind::Geometry:
                SDL_RenderSetClipRect(renderer, &op.clip);
                SDL_RenderGeometry(renderer, op.texture, vertices_.data() + op.first,
                                   static_cast<int>(op.count), nullptr, 0);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Makes SDL carry out its queue before returning, so a timing around Replay includes the
    // drawing itself.
    SDL_RenderFlush(renderer);
}

int DrawLog::MaxChannelDifference(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return -1;
    // Both sides get the same byte order, so equal offsets in a row mean the same channel.
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion starts at -1, which skips the loop and becomes the result.
    int worst = ca && cb ? 0 : -1;
    for (int y = 0; worst >= 0 && y < a->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch;
        const auto* rb = static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch;
        // Compares four bytes a pixel, alpha included, and stops before any row padding. Bytes 200
        // and 197 differ by 3.
        for (int x = 0; x < a->w * 4; ++x) worst = std::max(worst, std::abs(int(ra[x]) - int(rb[x])));
    }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    return worst;
}

}  // namespace engine
