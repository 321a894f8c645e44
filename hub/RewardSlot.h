// One entry of a reward notice: a frame, one icon per reward kind (all hidden in the template), a name and
// the amount. It has no behaviour of its own; whoever fills a notice shows one icon and sets the count.
// The template is the hub's `RewardSlot`, also used by the ad offers for their reward rows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class RewardSlot : public engine::Component {
public:
    engine::Ref<engine::Image> Image_Frame;
    engine::Ref<engine::GameObject> Image_Gold, Image_Gem, Image_Stone, Image_ActionPoint, Image_Exp,
        Image_Artifact;
    engine::Ref<engine::Label> Label_Name, Label_Count;

    static engine::Template Template();
};
