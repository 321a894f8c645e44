// An on/off switch. A click flips isOn and runs onValueChanged with the new state; the optional
// checkmark object is shown exactly while it is on.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<GameObject> checkmark;

    bool isOn() const { return isOn_; }
    // Listeners run only when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The same path as a pointer click.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Start() override { ShowCheckmark(); }

private:
    void ShowCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
