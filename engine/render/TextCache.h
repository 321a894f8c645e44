// Lines of text as textures. A line is rendered white at the output's pixel size (sharp at any window
// size) and tinted when drawn, so one texture serves every colour; the latest kLimit lines are kept.
// Headless, a line also keeps its pixels, which the span canvas blends itself.
#pragma once

#include <SDL.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Fonts.h"

namespace engine {

class TextCache {
public:
    static constexpr size_t kLimit = 512;

    struct Line {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // headless: the line's own pixels, blended by the span canvas
        int w = 0, h = 0;
        std::list<std::string>::iterator lru;
    };

    // The line at that pixel size, rendered on first use (with its pixels kept when keepPixels is set),
    // or nullptr when its font is missing or it cannot be rendered.
    const Line* Get(SDL_Renderer* renderer, bool keepPixels, std::string_view text, FontWeight weight,
                    int pixelSize);
    // Frees every line (before the renderer that made them closes).
    void Clear();
    size_t size() const { return lines_.size(); }

private:
    std::unordered_map<std::string, Line> lines_;
    std::list<std::string> lru_;  // most recent first
    std::string keyScratch_;
};

}  // namespace engine
