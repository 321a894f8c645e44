// The tutorials' talk box: one line of the guide at the bottom of the screen and a confirm button that
// closes it. It plays the popup sound when shown and destroys itself when hidden; the tutorial that
// opened it adds its own listener to the confirm button to learn that the player read the line.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class TutorialTalkPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Talk;
    engine::Ref<engine::Button> Button_Confirm;

    void OnEnable() override;
    void OnDisable() override;

    static engine::Template Template();
};
