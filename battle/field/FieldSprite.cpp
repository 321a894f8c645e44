/*
 * Creates a child object under the parent and gives it a renderer with the shape, colour, size and
 * order; the returned renderer leads back to the child.
 */
#include "battle/field/FieldSprite.h"

#include "engine/render/SpriteRenderer.h"

using namespace engine;

SpriteRenderer* AddFieldSprite(GameObject& parent, const std::string& name, SpriteShape shape, Color color,
                               Vec2 size, int order) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = MakeShapeSprite(name, shape);
    sr->color = color;
    sr->size = size;
    sr->sortingOrder = order;
    return sr;
}
