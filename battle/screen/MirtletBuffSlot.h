// The small notice that shows which upgrade a mirtlet gave: one image per upgrade kind and the name of
// the upgrade. The battle screen creates it, shows the image of the drawn kind, writes the name and
// removes it after 0.5 s; the slot itself only hides its placeholder image when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class MirtletBuffSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> Image_Dummy;
    engine::Ref<engine::GameObject> Image_AttackDamagecount;
    engine::Ref<engine::GameObject> Image_NormalMissileCount;
    engine::Ref<engine::GameObject> Image_RotationMissileCount;
    engine::Ref<engine::GameObject> Image_AttackSpeedCount;
    engine::Ref<engine::GameObject> Image_RotationSpeedCount;
    engine::Ref<engine::Label> Label_MirtletBuffName;

    void Start() override;
};
