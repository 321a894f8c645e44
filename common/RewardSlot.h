// One entry of a reward row: a card, one icon per reward kind (all hidden in the template), a name and
// the amount. It has no behaviour of its own; whoever fills a row shows one icon and sets the count.
// The hub's reward notices and its ad offers use the full slot: a framed picture over the amount, with
// every kind of reward and a name line. The battle's result popups and its ad offer use the compact
// slot: a square card that holds a gold, gem or artifact picture and the amount.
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
    enum class Look { Full, Compact };

    engine::Ref<engine::Image> Image_Frame;  // the full slot's frame (the compact slot is its own card)
    engine::Ref<engine::GameObject> Image_Gold, Image_Gem, Image_Stone, Image_ActionPoint, Image_Exp,
        Image_Artifact;
    engine::Ref<engine::Label> Label_Name, Label_Count;

    static engine::Template Template(Look look = Look::Full);
};
