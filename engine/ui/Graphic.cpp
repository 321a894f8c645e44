/*
 * Multiplies a graphic's own colour by its draw state, so tint alpha and group alpha both reduce
 * opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::DrawColor(const DrawState& s) const {
    return {color.r * s.tint.r, color.g * s.tint.g, color.b * s.tint.b, color.a * s.tint.a * s.alpha};
}

}  // namespace engine
