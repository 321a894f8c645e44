// A push button. onClick listeners run in the order they were added when the player presses and
// releases the pointer on the button, or when Click() is called; nothing runs while the button is not
// interactable or not active.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // The same path as a pointer click.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace engine
