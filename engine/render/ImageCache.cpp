/*
 * Loads each image on its first request and answers later ones from a map keyed by the path as the
 * sprite gives it. Failures are stored as well, so a bad path is tried and logged once until
 * Clear. All failed entries share one checker texture, which the cache owns separately from the
 * loaded ones. Textures belong to the renderer that made them, so Clear has to run before a
 * different renderer is used.
 */
#include "engine/render/ImageCache.h"

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>

#include "engine/util/Log.h"

namespace engine {

SDL_Texture* ImageCache::Placeholder(SDL_Renderer* renderer) {
    if (placeholder_) return placeholder_;
    // An 8 x 8 magenta and black checker, drawn with nearest sampling so it stays sharp.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<uint32_t*>(s->pixels);
    // The pitch is in bytes, so a quarter of it is the row length in pixels. Blocks are 4 pixels
    // wide: at x 5, y 2 the sum is 1 + 0, which is odd and gives the dark colour.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2 == 0) ? 0xFFFF00FFu : 0xFF101010u;
    placeholder_ = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

size_t ImageCache::placeholderCount() const {
    size_t n = 0;
    for (const auto& [path, img] : images_) n += img.placeholder;
    return n;
}

const ImageCache::Image* ImageCache::Get(SDL_Renderer* renderer, const Sprite& sprite) {
    auto it = images_.find(sprite.path);
    if (it != images_.end()) return &it->second;
    // Only this copy is changed to the data folder's path. The map key stays the sprite's own
    // path, which is what the next lookup uses.
    std::string path = sprite.path;
    std::error_code ec;
    if (!path.empty() && !dataDir_.empty() && std::filesystem::path(path).is_relative() &&
        std::filesystem::exists(std::filesystem::path(dataDir_) / path, ec))
        path = (std::filesystem::path(dataDir_) / path).string();
    Image img;
    SDL_Surface* s = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (s) {
        img.texture = SDL_CreateTextureFromSurface(renderer, s);
        img.w = s->w;
        img.h = s->h;
        SDL_FreeSurface(s);
        if (img.texture) {
            SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
        }
    }
    // Covers both a file that did not load and a surface that could not become a texture.
    if (!img.texture) {
        Log::Warning("image not found or unreadable: " + (path.empty() ? std::string("(no path)") : path) +
                     " (" + IMG_GetError() + "); drawing a placeholder");
        img.texture = Placeholder(renderer);
        img.w = img.h = 8;
        img.placeholder = true;
    }
    // Map elements do not move when others are added, so the pointer holds until Clear.
    return &images_.emplace(sprite.path, img).first->second;
}

void ImageCache::Clear() {
    // Placeholder entries point at the shared texture, which is destroyed once below.
    for (auto& [key, img] : images_)
        if (img.texture && !img.placeholder) SDL_DestroyTexture(img.texture);
    images_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
}

}  // namespace engine
