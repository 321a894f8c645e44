// The on-screen stick. Pressing inside its rectangle (the base) and dragging moves the knob towards the
// pointer, at most the base's radius times handleRange from the centre; the axes "Horizontal" (right
// positive) and "Vertical" (up positive) are the knob's offset over that radius, in -1..1. Releasing the
// pointer, hiding or disabling the stick brings the knob back and the axes to 0.
//
// Joystick::GetAxis reads the latest active stick plus the keyboard (arrows and WASD), clamped to
// -1..1, so the stick and the keys drive the same movement on a desktop.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class Joystick : public Component, public PointerHandler {
public:
    Ref<RectTransform> knob;
    float handleRange = 1;
    float deadZone = 0;  // offsets below this fraction of the radius read as 0

    float Horizontal() const { return input_.x; }
    float Vertical() const { return -input_.y; }
    bool isHeld() const { return held_; }

    // The stick's axis plus the keyboard's; 0 for an unknown name.
    static float GetAxis(const std::string& axis);

    void OnEnable() override;
    void OnDisable() override { Release(); }
    bool HandlesDrag() const override { return true; }
    bool IsInteractable() const override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override { MoveTo(e.position); }
    void OnPointerUp(const PointerEvent&) override { Release(); }

private:
    void MoveTo(Vec2 canvasPoint);
    void Release();
    void PlaceKnob(float radius);

    Vec2 input_{};  // canvas orientation: y down
    bool held_ = false;
};

}  // namespace engine
