// One level line of the ability popup: the level, its effect text and the frame lit for levels reached.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class AwakeningListSlot : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Level, Label_Effect;
    engine::Ref<engine::GameObject> LevelFrame_On;
};
