/*
 * Works out whether a widget can be used, which graphic it tints and with what colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

// Usability is tested before the press, so a widget disabled while held shows faded.
Color Selectable::StateTint() const {
    if (!IsInteractable()) return {0.62f, 0.62f, 0.62f, 0.75f};
    if (pressed_) return {0.8f, 0.8f, 0.8f, 1};
    return Color::White();
}

}  // namespace engine
