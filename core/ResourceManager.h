// The game's icon sprites, kept across scenes: the arrays of artifact, awakening and skill icons and the
// grade badges (each reader indexes them by its own row or grade number), and sprites by resource path
// ("ShopIcon/gem_pack", "ResIcon/gold"), read from PNG files under sprites/ of the data folder in use. A
// path without a file gives a visible placeholder and one log line naming the file it looked for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class ResourceManager : public engine::Component {
public:
    static ResourceManager* Instance() { return instance.Get(); }

    std::vector<engine::SpritePtr> ArtifactIcon;
    std::vector<engine::SpritePtr> AwakeningIcon;
    std::vector<engine::SpritePtr> SkillIcon;
    std::vector<engine::SpritePtr> Grade;

    void Awake() override;
    // Fills the four arrays from sprites/<ArrayName>/0.png, 1.png, ... of the data folder (as many as there
    // are files).
    void LoadSpriteArrays();

    // The sprite of a resource path (no extension), or the placeholder.
    static engine::SpritePtr Load(const std::string& resourcePath);
    // Entry i of an array, or the placeholder when i is outside it.
    static engine::SpritePtr At(const std::vector<engine::SpritePtr>& sprites, int i);
    static engine::SpritePtr Placeholder();
    // Forgets the cached sprites and the paths already reported missing (tests).
    static void ClearCache();

private:
    inline static engine::Ref<ResourceManager> instance;
};
