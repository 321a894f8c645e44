#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

uint64_t RenderWorld::AddRenderer(SpriteRenderer* r) {
    // Drawing drops destroyed renderers as it walks the list; without drawing (headless) nothing walks it,
    // so it is pruned here whenever it has doubled since the last prune: a long battle that spawns and
    // destroys monsters keeps it at the size of what lives.
    if (renderers_.size() >= pruneAt_) {
        std::erase_if(renderers_, [](const Ref<SpriteRenderer>& ref) { return !ref; });
        pruneAt_ = std::max<size_t>(kMinPrune, 2 * renderers_.size());
    }
    renderers_.emplace_back(r);
    return nextOrder_++;
}

void RenderWorld::AddCamera(Camera* c) {
    cameras_.emplace_back(c);
}

void RenderWorld::LateFrame() {
    // Cameras move after the game's LateUpdate and the tweens, so they see where their targets ended up.
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    float dt = Time::deltaTime();
    for (auto& ref : cameras_) {
        Camera* c = ref.Get();
        if (c->isActiveAndEnabled()) c->StepCamera(dt);
    }
}

void RenderWorld::CollectVisible(std::vector<SpriteRenderer*>& out) {
    // The list is kept in creation order, so a stable sort on sortingOrder gives the drawing order.
    out.clear();
    std::erase_if(renderers_, [](const Ref<SpriteRenderer>& r) { return !r; });
    for (auto& ref : renderers_) {
        SpriteRenderer* r = ref.Get();
        if (!r->isActiveAndEnabled()) continue;
        if (!r->sprite && !(r->sharedMaterial && r->sharedMaterial->kind == MaterialKind::Fog)) continue;
        out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

Camera* RenderWorld::MainCamera() {
    Camera* first = nullptr;
    for (auto& ref : cameras_) {
        Camera* c = ref.Get();
        if (!c || !c->drawsWorld || !c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
