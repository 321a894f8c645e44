// Settings for a whole branch of widgets: alpha multiplies the colour of everything below it (popup
// fades), interactable false makes its buttons, toggles and sliders unusable (the pointer goes to what
// lies below them, usually their panel), blocksRaycasts false lets the pointer pass through the whole
// branch as if it were not there.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group on obj and above it lets its widgets be used.
    static bool AllowsInteraction(GameObject* obj);
};

}  // namespace engine
