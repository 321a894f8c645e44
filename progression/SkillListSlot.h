// One row of a skill list: the skill's icon in a frame coloured by its category, its name and six grade
// stars (yellow up to its level). `Using` marks an equipped skill, `Unlock` a skill unlocked and not
// bought, `Noti` a skill whose upgrade materials are all in the inventory; the screen that creates the row
// sets `skillIndex` and wires `SlotButton`, `Unlock` and `Noti` itself. The row draws itself once, when
// first shown.
#pragma once

#include "core/tables/SkillTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class MainScene;
class UserData;

class SkillListSlot : public engine::Component {
public:
    int skillIndex = 0;
    engine::Ref<engine::Image> Image_Background, Image_CategoryFrame, Image_Icon;
    engine::Ref<engine::Label> Label_Name;
    engine::Ref<engine::GameObject> Using, Unlock;
    engine::Ref<engine::Button> SlotButton;
    engine::Ref<engine::GameObject> SkillGrade, Noti;
    engine::Template StarYellowPrefab_Simple, StarWhitePrefab;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;
    const SkillTable* skillTable = nullptr;

    void Awake() override;
    void Start() override { SkillListSlotDataUpdate(); }
    void SkillListSlotDataUpdate();

    static engine::Template Template();
};
