#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    if (Engine::HasCurrent()) creationOrder_ = Engine::Current().Module<RenderWorld>().AddRenderer(this);
}

Material* SpriteRenderer::material() {
    if (!ownMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : Material::Create("Sprite");
        ownMaterial_ = true;
    }
    return sharedMaterial.get();
}

}  // namespace engine
