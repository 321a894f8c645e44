// Images by path, loaded once on first draw: a relative path is looked up in the data folder first. A
// file that is missing or unreadable is logged and drawn as a small magenta and black checker instead.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace engine {

class ImageCache {
public:
    struct Image {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
    };

    void SetDataDir(const std::string& dir) { dataDir_ = dir; }
    const std::string& dataDir() const { return dataDir_; }

    // The sprite's image (or the placeholder), made with that renderer.
    const Image* Get(SDL_Renderer* renderer, const Sprite& sprite);
    // Frees every image (before the renderer that made them closes).
    void Clear();
    // Images asked for so far, and how many of them are drawn as the placeholder.
    size_t size() const { return images_.size(); }
    size_t placeholderCount() const;

private:
    SDL_Texture* Placeholder(SDL_Renderer* renderer);

    std::unordered_map<std::string, Image> images_;
    SDL_Texture* placeholder_ = nullptr;
    std::string dataDir_;
};

}  // namespace engine
