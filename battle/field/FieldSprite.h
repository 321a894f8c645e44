// A child of `parent` named `name` that shows a tinted shape sprite: the piece most of the field's
// templates (the pick-ups, the bosses) are built from.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

engine::SpriteRenderer* AddFieldSprite(engine::GameObject& parent, const std::string& name,
                                       engine::SpriteShape shape, engine::Color color, engine::Vec2 size,
                                       int order);
