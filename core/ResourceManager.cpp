/*
 * Finds icon sprites by file and hands out a shared placeholder where none exists. Awake claims
 * the single instance and fills the four arrays for lookup through At, while Load works by path
 * with a cache of its own. That cache is static, so Load needs no live manager.
 */
#include "core/ResourceManager.h"

#include <filesystem>
#include <set>

#include "core/Palette.h"
#include "core/PersistentManager.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"

using namespace engine;

namespace {

struct Cache {
    std::map<std::string, SpritePtr> sprites;
    std::set<std::string> reported;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The sprite of a file inside the data folder, or nullptr when there is no such file.
SpritePtr FromFile(const std::string& relative, const std::string& name) {
    std::error_code ec;
    // With an error code passed in, a file system error reads as "no such file" instead of
    // throwing.
    if (!std::filesystem::is_regular_file(Paths::DataFile(relative), ec)) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->shape = SpriteShape::Image;
    s->path = relative;
    // A fixed size: the image file is not opened here.
    s->pixelSize = {128, 128};
    return s;
}

}  // namespace

void ResourceManager::Awake() {
    if (!persistent::Claim(instance, this)) return;
    LoadSpriteArrays();
}

void ResourceManager::LoadSpriteArrays() {
    auto fill = [](std::vector<SpritePtr>& out, const std::string& folder) {
        out.clear();
        for (int i = 0;; ++i) {
            SpritePtr s = FromFile("sprites/" + folder + "/" + std::to_string(i) + ".png",
                                   folder + "_" + std::to_string(i));
            // The first missing number ends the array: with 0.png, 1.png and 3.png present, two
            // sprites are loaded.
            if (!s) break;
            out.push_back(s);
        }
        if (out.empty()) Log::Warning("resources: no sprites in " + Paths::DataFile("sprites/" + folder));
    };
    fill(ArtifactIcon, "ArtifactIcon");
    fill(AwakeningIcon, "AwakeningIcon");
    fill(SkillIcon, "SkillIcon");
    fill(Grade, "Grade");
}

SpritePtr ResourceManager::Placeholder() {
    // Built on the first call; later calls return the same object, so a change to it would show
    // wherever it is used.
    static SpritePtr placeholder = [] {
        auto s = std::make_shared<Sprite>();
        s->name = "missing";
        s->shape = SpriteShape::RoundedRect;
        s->tint = Palette::missingSprite;
        s->placeholder = true;
        return SpritePtr(s);
    }();
    return placeholder;
}

SpritePtr ResourceManager::Load(const std::string& resourcePath) {
    Cache& cache = TheCache();
    if (auto it = cache.sprites.find(resourcePath); it != cache.sprites.end()) return it->second;
    SpritePtr s = FromFile("sprites/" + resourcePath + ".png", resourcePath);
    if (!s) {
        // insert reports true only for a new path, so each missing path is logged once until
        // ClearCache. The miss itself is not cached: a later call looks for the file again.
        if (cache.reported.insert(resourcePath).second)
            Log::Warning("resources: no sprite \"" + resourcePath + "\" (" +
                         Paths::DataFile("sprites/" + resourcePath + ".png") + "); showing a placeholder");
        return Placeholder();
    }
    cache.sprites.emplace(resourcePath, s);
    return s;
}

SpritePtr ResourceManager::At(const std::vector<SpritePtr>& sprites, int i) {
    if (i < 0 || static_cast<size_t>(i) >= sprites.size()) return Placeholder();
    return sprites[static_cast<size_t>(i)];
}

void ResourceManager::ClearCache() {
    TheCache().sprites.clear();
    TheCache().reported.clear();
}
