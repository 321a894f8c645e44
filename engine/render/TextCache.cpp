/*
 * Keeps rendered lines in a map beside a list of their keys in order of use; each line holds its
 * own place in that list, so a hit moves to the front without a search. Get renders on a miss and
 * evicts from the back; a returned pointer lasts until its line is evicted or cleared.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

namespace engine {

const TextCache::Line* TextCache::Get(SDL_Renderer* renderer, bool keepPixels, std::string_view text,
                                      FontWeight weight, int pixelSize) {
    keyScratch_.clear();
    keyScratch_ += static_cast<char>('0' + static_cast<int>(weight));
    keyScratch_ += std::to_string(pixelSize);
    // The separator keeps size and text apart: without it size 1 with "2x" and size 12 with "x"
    // would share a key.
    keyScratch_ += '\x1f';
    keyScratch_ += text;
    auto it = lines_.find(keyScratch_);
    if (it != lines_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return &it->second;
    }
    TTF_Font* font = Fonts::Get(weight, pixelSize);
    if (!font) return nullptr;
    std::string s(text);
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    Line line;
    line.texture = SDL_CreateTextureFromSurface(renderer, surf);
    line.w = surf->w;
    line.h = surf->h;
    // The surface passes to the line here and is freed otherwise, also when the texture failed.
    if (line.texture && keepPixels && surf->format->format == SDL_PIXELFORMAT_ARGB8888)
        line.pixels = surf;
    else
        SDL_FreeSurface(surf);
    if (!line.texture) return nullptr;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    while (lines_.size() >= kLimit && !lru_.empty()) {
        auto old = lines_.find(lru_.back());
        if (old != lines_.end()) {
            SDL_DestroyTexture(old->second.texture);
            if (old->second.pixels) SDL_FreeSurface(old->second.pixels);
            lines_.erase(old);
        }
        lru_.pop_back();
    }
    lru_.push_front(keyScratch_);
    line.lru = lru_.begin();
    return &lines_.emplace(keyScratch_, line).first->second;
}

void TextCache::Clear() {
    for (auto& [key, line] : lines_) {
        if (line.texture) SDL_DestroyTexture(line.texture);
        if (line.pixels) SDL_FreeSurface(line.pixels);
    }
    lines_.clear();
    lru_.clear();
}

}  // namespace engine
