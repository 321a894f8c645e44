// A skill's icon slot: the icon of one skill with a frame, a cooldown number and a click area. The
// character screen shows equipped skills with it, and the battle screen shows each equipped skill's
// cooldown on one (the skill manager counts `Label_CoolTime` down and colours `Image_CategoryFrame`).
// The creator sets `skillIndex` right after creating the slot; the slot caches its references when
// created and draws its icon once, when first shown.
#pragma once

#include "core/tables/SkillTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
class Button;
}  // namespace engine

class UserData;

class SkillSlot : public engine::Component {
public:
    int skillIndex = 0;
    engine::Ref<engine::Image> Image_CategoryFrame;
    engine::Ref<engine::Image> Image_Icon;
    engine::Ref<engine::Label> Label_CoolTime;
    engine::Ref<engine::Button> Button_Slot;
    engine::Ref<UserData> userData;
    const SkillTable* skillTable = nullptr;

    void Awake() override;
    void Start() override;

    // The icon of `skillIndex` from the skill icons of the sprite resources.
    void SkillSlotIconUpdate();
};
