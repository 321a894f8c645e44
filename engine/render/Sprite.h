// A sprite is a named picture that world renderers and UI images draw: either an image file (PNG under
// data/, loaded by the renderer on first draw) or one of the engine's own flat shapes, drawn in the
// sprite's colour. Sprites are shared and immutable once made; holders keep a SpritePtr.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class SpriteShape { None, Rect, RoundedRect, Circle, Ring, Triangle, Diamond, Star, Image };

struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    std::string path;             // for SpriteShape::Image: a file path
    Color tint = Color::White();  // multiplied with the renderer's colour
    float cornerRadius = 0.2f;    // RoundedRect: a fraction of the smaller side
    float ringThickness = 0.2f;   // Ring: the band's width as a fraction of the outer radius
    Vec2 pixelSize{64, 64};       // native size in pixels (images: the file's size once loaded)
    bool placeholder = false;     // made in place of a missing file
};
using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeShapeSprite(const std::string& name, SpriteShape shape, Color tint = Color::White()) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->shape = shape;
    s->tint = tint;
    return s;
}

// An image sprite; a relative path is looked up in the renderer's data folder first.
inline SpritePtr MakeImageSprite(const std::string& name, const std::string& path) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->shape = SpriteShape::Image;
    s->path = path;
    return s;
}

}  // namespace engine
