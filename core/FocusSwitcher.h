// Moves one object onto the highlight layer, where a camera of its own draws it above a dimmed screen,
// and gives it back its own layer when the highlight moves on or ends.
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class FocusSwitcher : public MonoSingleton<FocusSwitcher> {
public:
    std::string FocusedLayer = "Focused";
    engine::Ref<engine::GameObject> FocusCamera;
    engine::Ref<engine::GameObject> focusedObject;
    int savedLayer = 0;

    // Highlights the target, or ends the highlight when given none.
    void SetFocused(engine::GameObject* target);

    void OnDisable() override;
};
