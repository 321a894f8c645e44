// A picture in a rectangle: a sprite (an image file or one of the engine's flat shapes; none draws a
// plain rectangle) in a colour, optionally partly filled (horizontal, vertical or radial) for gauges and
// cool-downs, optionally with a soft drop shadow (rounded panels). The object's rotation about z turns
// the picture counter-clockwise on screen, as it turns world sprites.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    SpritePtr sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;  // see FillSpec
    bool fillClockwise = true;
    bool shadow = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

    void Draw(Renderer& renderer, const DrawState& state) override;
    // The rectangle drawn, in canvas units, and its rotation (tests and the renderer).
    Rect DrawRect(float* rotationDeg = nullptr) const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
