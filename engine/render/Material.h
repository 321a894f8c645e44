// A material: how a renderer draws, with named float and colour values that game code and tweens set.
// Materials are shared by default (SpriteRenderer::sharedMaterial); SpriteRenderer::material() gives a
// renderer its own copy on first use. The kind picks the drawing:
// - Sprite: the sprite, tinted by the renderer's colour times the value "_Color" if set.
// - Fog: a darkening outside a circle around the renderer's position. Its radius is the float
//   "_FogRadius" times the larger side of the renderer's drawn size (so 0.5 touches the edges of its
//   sprite, 0 darkens everything). "_Color" is the fog's colour (default a dark navy at 90 % opacity) and
//   "_EdgeWidth" the width of the soft rim as a fraction of the radius (default 0.15). An unset
//   "_FogRadius" reads as 0.5.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class MaterialKind { Sprite, Fog };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    static constexpr const char* kFogRadius = "_FogRadius";
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEdgeWidth = "_EdgeWidth";

    Material() = default;
    explicit Material(std::string name, MaterialKind kind = MaterialKind::Sprite)
        : name(std::move(name)), kind(kind) {}
    static MaterialPtr Create(const std::string& name, MaterialKind kind = MaterialKind::Sprite) {
        return std::make_shared<Material>(name, kind);
    }
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    MaterialKind kind = MaterialKind::Sprite;

    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key, float defaultValue = 0) const {
        auto it = floats_.find(key);
        return it == floats_.end() ? defaultValue : it->second;
    }
    bool HasFloat(const std::string& key) const { return floats_.count(key) != 0; }
    void SetColor(const std::string& key, Color value) { colors_[key] = value; }
    Color GetColor(const std::string& key, Color defaultValue = Color::White()) const {
        auto it = colors_.find(key);
        return it == colors_.end() ? defaultValue : it->second;
    }
    bool HasColor(const std::string& key) const { return colors_.count(key) != 0; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
