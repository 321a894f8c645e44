/*
 * Turns pointer positions into a stick vector: presses and drags go through MoveTo, which stores
 * the offset as a fraction of the radius and moves the knob, and Release resets both. Enabling
 * registers the stick with the EventSystem, where GetAxis finds the active one.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::OnEnable() {
    Engine::Current().Module<EventSystem>().AddJoystick(this);
}

bool Joystick::IsInteractable() const {
    return isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    // Must come before MoveTo, which ignores positions while the stick is not held.
    held_ = true;
    MoveTo(e.position);
}

void Joystick::MoveTo(Vec2 canvasPoint) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !held_) return;
    Rect r = rt->rect();
    float radius = std::min(r.w, r.h) / 2 * handleRange;
    if (radius <= 0) return;
    Vec2 v = (rt->CanvasToLocalPoint(canvasPoint) - r.Center()) / radius;
    float len = v.Length();
    // With radius 50, an offset of (60, 80) becomes (1.2, 1.6), length 2, and is cut to (0.6,
    // 0.8), keeping its direction.
    if (len > 1) v = v / len;
    if (len < deadZone) v = {};
    input_ = v;
    PlaceKnob(radius);
}

void Joystick::Release() {
    held_ = false;
    input_ = {};
    RectTransform* rt = GetComponent<RectTransform>();
    PlaceKnob(rt ? std::min(rt->rect().w, rt->rect().h) / 2 * handleRange : 0);
}

void Joystick::PlaceKnob(float radius) {
    if (RectTransform* k = knob.Get()) {
        k->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        k->SetAnchoredPosition(input_ * radius);
    }
}

float Joystick::GetAxis(const std::string& axis) {
    float v = Input::GetKeyAxis(axis);
    if (EventSystem* es = EventSystem::Current())
        if (Joystick* j = es->ActiveJoystick()) {
            if (axis == "Horizontal")
                v += j->Horizontal();
            else if (axis == "Vertical")
                v += j->Vertical();
        }
    // Stick and keys pushed the same way could add up to 2.
    return math::Clamp(v, -1.f, 1.f);
}

}  // namespace engine
