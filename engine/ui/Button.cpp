/*
 * Gates pointer and scripted clicks alike through one interactability check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
