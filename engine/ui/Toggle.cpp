/*
 * Keeps an on/off state and its checkmark in step; both are updated before listeners run, and
 * clicks do nothing while not interactable.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::ShowCheckmark() {
    if (GameObject* c = checkmark.Get()) c->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
