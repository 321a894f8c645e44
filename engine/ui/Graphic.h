// The base of every widget that draws something (images, labels): a colour and whether it catches the
// pointer. The UI renderer calls Draw for each visible graphic, parents before children, with the alpha
// of the canvas groups above it and the tint of the button it belongs to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;
class RectTransform;

struct DrawState {
    float alpha = 1;              // product of the canvas groups above
    Color tint = Color::White();  // the owning button's state colour
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The colour to draw with: own colour times tint, alpha times the groups' alpha.
    Color DrawColor(const DrawState& s) const;
    virtual void Draw(Renderer& renderer, const DrawState& state) = 0;
};

}  // namespace engine
