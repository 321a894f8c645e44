#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

SpriteRenderer* SpriteRenderer::AddShapeChild(GameObject& parent, const std::string& name, SpriteShape shape,
                                              Color color, Vec2 size, int order, Vec3 localPosition) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(localPosition);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = MakeShapeSprite(name, shape);
    r->color = color;
    r->size = size;
    r->sortingOrder = order;
    return r;
}

}  // namespace engine
