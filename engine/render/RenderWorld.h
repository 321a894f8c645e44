// The engine module that knows the world's cameras and sprite renderers. Renderers and cameras join it
// when they are made (as weak references, so a destroyed one simply drops out). Each frame after the
// game's LateUpdate (and after tweens) it moves the cameras: follow and shake noise. The renderer asks it
// for the visible sprites in drawing order. It works without a window, so tests see cameras move.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class SpriteRenderer;

class RenderWorld : public EngineModule {
public:
    void LateFrame() override;
    int Order() const override { return 100; }

    uint64_t AddRenderer(SpriteRenderer* r);
    void AddCamera(Camera* c);

    // Active renderers in drawing order (sortingOrder, then creation order), into `out` (cleared).
    void CollectVisible(std::vector<SpriteRenderer*>& out);
    // The camera that draws the world: the first active world camera tagged "MainCamera", else the first
    // active world camera; nullptr when there is none.
    Camera* MainCamera();
    // Renderers the list still holds, destroyed ones not yet dropped included (tests).
    size_t heldRenderers() const { return renderers_.size(); }

private:
    static constexpr size_t kMinPrune = 256;
    std::vector<Ref<SpriteRenderer>> renderers_;
    size_t pruneAt_ = kMinPrune;  // the list's size that prunes it on the next add
    std::vector<Ref<Camera>> cameras_;
    uint64_t nextOrder_ = 1;
};

}  // namespace engine
