// One row of the ranking: the place, the nickname and the highest stage, with the crown that applies
// (gold, silver and bronze for the first three places, the player's own crown on the player's row). The
// row has no behaviour; the ranking popup fills it. Nicknames are shown as plain text, never as markup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class RankingListSlot : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Rank, Label_NickName, Label_MaxStage;
    engine::Ref<engine::Image> Image_GoldCrown, Image_SilverCrown, Image_BronzeCrown, Image_MyCrown;

    static engine::Template Template();
};
