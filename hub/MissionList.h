// One mission row of the stage popup (and of the battle's mission list): the mission's text and a yellow
// star when it is cleared, a white one when not. It has no behaviour; its owner fills it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class MissionList : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Description;
    engine::Ref<engine::GameObject> Image_StarYellow;
    engine::Ref<engine::GameObject> Image_StarWhite;
};
