// One row of the skill book: the skill's icon and name, its registrations against its level, a red dot
// while it can be registered or is waiting to be bought, and a press area. The skill book sets
// `skillIndex`, the colours and the click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class BookSkillRow : public engine::Component {
public:
    int skillIndex = 0;
    engine::Ref<engine::Image> Image_Background, Image_Icon;
    engine::Ref<engine::Label> Label_Name, Label_Count;
    engine::Ref<engine::Button> SlotButton;
    engine::Ref<engine::GameObject> Noti;

    // Draws the icon, the name and "registrations/level".
    void Refresh(int registrations, int level);

    static engine::Template Template();
};
