// The base of the widgets the player operates (buttons, toggles, sliders): the interactable switch and
// the press state. A selectable is usable while it is interactable, active and enabled, and no canvas
// group above it forbids interaction; its target graphic (by default the graphic on its own object) is
// drawn darker while pressed and faded while not usable.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const override;
    bool isPressed() const { return pressed_; }
    // The tint its target graphic is drawn with now.
    virtual Color StateTint() const;
    Graphic* target() const;

    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
