/*
 * Ties a sprite renderer to the current engine's RenderWorld and builds renderers for flat shapes.
 * The constructor takes its creation order from there, AddShapeChild makes a placed child object
 * and hands it to AddShape, and material() swaps the shared material for a private one on first
 * use.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    if (Engine::HasCurrent()) creationOrder_ = Engine::Current().Module<RenderWorld>().AddRenderer(this);
}

Material* SpriteRenderer::material() {
    // The copy replaces sharedMaterial itself, so activeMaterial() returns it too; the flag stops
    // later calls from cloning again, which keeps earlier changes.
    if (!ownMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : Material::Create("Sprite");
        ownMaterial_ = true;
    }
    return sharedMaterial.get();
}

SpriteRenderer* SpriteRenderer::AddShape(GameObject& obj, const std::string& spriteName, SpriteShape shape,
                                         Color color, Vec2 size, int order, ShapeColor where) {
    auto* r = obj.AddComponent<SpriteRenderer>();
    if (where == ShapeColor::SpriteTint) {
        r->sprite = MakeShapeSprite(spriteName, shape, color);
    } else {
        r->sprite = MakeShapeSprite(spriteName, shape);
        r->color = color;
    }
    r->size = size;
    r->sortingOrder = order;
    return r;
}

SpriteRenderer* SpriteRenderer::AddShapeChild(GameObject& parent, const std::string& name, SpriteShape shape,
                                              Color color, Vec2 size, int order, Vec3 localPosition,
                                              ShapeColor where) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(localPosition);
    return AddShape(*go, name, shape, color, size, order, where);
}

}  // namespace engine
