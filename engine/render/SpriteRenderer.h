// Draws a sprite in the world at its object's position, turned by its rotation about z and scaled by its
// world scale. `size` is the drawn size in world units before scale. Renderers draw in order of
// sortingOrder, then in the order they were created; a renderer with a fog material draws the fog there
// instead of its sprite.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

class SpriteRenderer : public Component {
public:
    SpriteRenderer();

    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    Vec2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
    MaterialPtr sharedMaterial;  // nullptr: plain sprite drawing

    // The renderer's own material: a copy of the shared one made on first use (a new Sprite material when
    // there is none). Changing it changes only this renderer.
    Material* material();
    bool hasOwnMaterial() const { return ownMaterial_; }
    // What the renderer draws with (its own copy once material() was called; may be nullptr).
    Material* activeMaterial() const { return sharedMaterial.get(); }

    uint64_t creationOrder() const { return creationOrder_; }

    // Where a shape's colour sits. `Renderer`: in `color`, over a white sprite, so a colour tween of the
    // renderer replaces it. `SpriteTint`: in the sprite's tint with the renderer left white, so a tween
    // of the renderer's colour (a hit flash, a fade) is laid over the shape's own colour.
    enum class ShapeColor { Renderer, SpriteTint };

    // A renderer on `obj` itself showing a flat shape sprite named `spriteName` in `color`, placed as
    // `where` says.
    static SpriteRenderer* AddShape(GameObject& obj, const std::string& spriteName, SpriteShape shape,
                                    Color color, Vec2 size, int order,
                                    ShapeColor where = ShapeColor::Renderer);

    // A new child of `parent` named `name`, at `localPosition`, that shows a flat shape sprite of that name
    // in `color`. The field's pick-ups, monsters, effects and bosses and the hub's camp and idle figures
    // are drawn with such children.
    static SpriteRenderer* AddShapeChild(GameObject& parent, const std::string& name, SpriteShape shape,
                                         Color color, Vec2 size, int order, Vec3 localPosition = {},
                                         ShapeColor where = ShapeColor::Renderer);

private:
    uint64_t creationOrder_ = 0;
    bool ownMaterial_ = false;
};

}  // namespace engine
