// The small reward notice of the hub: a title and a row of reward entries (`RewardSlot` copies, or
// artifact slots, under the `RewardSlot` parent, which keeps them all inside the notice) over a dark layer.
// Plays "PopupOpen" when it appears; a touch anywhere or its close button hides it, and hidden it destroys
// itself. Callers fill it through RewardNotice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}  // namespace engine

class MainScene;

class RewardFrame_Small : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Name;
    engine::Ref<engine::GameObject> RewardSlot;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static engine::Template Template();
};
