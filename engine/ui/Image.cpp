/*
 * Draw works out the rectangle and colour, stops early if nothing would show, then picks one of
 * two renderer calls. A shadowed rectangle without fill or rotation goes to FillRoundedRect; other
 * images go to DrawSprite with their fill settings. DrawRect returns the unrotated rectangle about
 * the transformed centre and reports the angle separately.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount >= 0 ? std::min(amount, 1.f) : 0.f;
}

Rect Image::DrawRect(float* rotationDeg) const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect local = rt->rect();
    Vec2 centre = rt->LocalToCanvasPoint(local.Center());
    Vec3 s = transform().lossyScale();
    // A mirrored object has a negative scale; without the absolute value Draw would skip it as
    // empty.
    float w = std::fabs(local.w * s.x), h = std::fabs(local.h * s.y);
    if (rotationDeg) *rotationDeg = transform().rotationZ();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void Image::Draw(Renderer& renderer, const DrawState& state) {
    float rotation = 0;
    Rect r = DrawRect(&rotation);
    if (r.w <= 0 || r.h <= 0) return;
    Color c = DrawColor(state);
    if (c.a <= 0) return;

    // A shadowed panel goes through the rounded-rectangle fill, which draws the shadow under it.
    bool plainShape =
        !sprite || sprite->shape == SpriteShape::Rect || sprite->shape == SpriteShape::RoundedRect;
    if (shadow && plainShape && fillMethod == FillMethod::None && rotation == 0) {
        float radius = 0;
        Color tinted = c;
        // FillRoundedRect receives no sprite, so the sprite's corner radius and tint are worked
        // into the arguments here.
        if (sprite) {
            if (sprite->shape == SpriteShape::RoundedRect) radius = sprite->cornerRadius * std::min(r.w, r.h);
            tinted = {c.r * sprite->tint.r, c.g * sprite->tint.g, c.b * sprite->tint.b, c.a * sprite->tint.a};
        }
        Shadow sh;
        // Fades the shadow together with the image.
        sh.color.a *= c.a;
        renderer.FillRoundedRect(r, radius, tinted, &sh);
        return;
    }
    // Built on first use and shared by the images that have no sprite.
    static const SpritePtr plain = MakeShapeSprite("UiRect", SpriteShape::Rect);
    FillSpec fill{fillMethod, fillAmount_, fillOrigin, fillClockwise};
    if (fillMethod != FillMethod::None && fillAmount_ <= 0) return;
    renderer.DrawSprite(sprite ? *sprite : *plain, r, c, rotation, fill);
}

}  // namespace engine
