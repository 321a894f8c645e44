// A record of the pixel work of frames, for the render benchmark and the tests: every fill the renderer
// makes (its spans and rectangles after clipping, with colour and blending) and every texture copy or
// textured shape it hands to SDL (with colour, clip rectangle and placement), in drawing order. Replay
// hands exactly that work to SDL's own fills and copies, so that a frame can be timed and compared
// against SDL drawing the same pixels. Textures are the renderer's own: replay the log on the renderer
// that recorded it, before its text cache moves on.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

class DrawLog {
public:
    void Clear();

    void AddFills(const SDL_Rect* rects, size_t count, SDL_Color color);
    // turnable: drawn by SDL_RenderCopyExF with the angle and flip, else by SDL_RenderCopyF.
    void AddCopy(SDL_Texture* texture, SDL_Color mod, const SDL_Rect& clip, const SDL_FRect& dst,
                 bool turnable, double angle, SDL_RendererFlip flip);
    void AddGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, size_t count, const SDL_Rect& clip);

    // Draws the recorded work through SDL: fills with SDL_RenderFillRects (opaque colours without
    // blending, as the renderer does), copies as they were made. Leaves the clip rectangle off.
    void Replay(SDL_Renderer* renderer) const;

    size_t FillCount() const { return fills_; }
    size_t CopyCount() const { return ops_.size() - fills_; }
    long BlendedPixels() const { return blended_; }
    long OpaquePixels() const { return opaque_; }

    // The largest difference of one channel between two surfaces of the same size (any 32-bit format
    // is read as ARGB8888); -1 when the sizes differ or one is missing.
    static int MaxChannelDifference(SDL_Surface* a, SDL_Surface* b);

private:
    enum class Kind { Fill, Copy, Geometry };
    struct Op {
        Kind kind = Kind::Fill;
        SDL_Color color{};
        size_t first = 0, count = 0;  // into rects_ or vertices_
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{};
        SDL_FRect dst{};
        bool turnable = false;
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    std::vector<Op> ops_;
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_Vertex> vertices_;
    size_t fills_ = 0;
    long blended_ = 0, opaque_ = 0;
};

}  // namespace engine
