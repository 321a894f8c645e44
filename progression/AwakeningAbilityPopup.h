// One awakening ability's levels: a line per level from 1 to its maximum with the effect at that level,
// lit up to the current level, and the attack-damage bonus granted at the maximum, lit once reached.
// Filled once, when first shown; destroys itself when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class UserData;

class AwakeningAbilityPopup : public engine::Component {
public:
    int awakeningIndex = 0;
    engine::Ref<engine::Image> Image_Icon;
    engine::Ref<engine::GameObject> AbilityList;
    engine::Ref<engine::Label> Label_MaxEffect, Label_Name;
    engine::Ref<engine::GameObject> MaxLevelFrame_On;
    engine::Template AwakeningListSlot;
    engine::Ref<UserData> userData;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void AwakeningLevelListUpdate();
    void AwakeningMaxEffectUpdate();

    static engine::Template Template();
};
