// One ability row of the awakening popup: icon, name, current effect and level, with the `NoGet` mark of
// an ability not raised yet; its button opens the ability popup. A view filled by the popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class AwakeningSlot : public engine::Component {
public:
    int awakeningIndex = 0;
    engine::Ref<engine::Image> Image_Icon;
    engine::Ref<engine::Label> Label_Name, Label_Value, Label_Level;
    engine::Ref<engine::Button> Button_Slot;
    engine::Ref<engine::GameObject> NoGet;
};
