// The thorn boss: near the player it turns its thorn ring to a random angle, then pulses it out to twice
// its size and back to three quarters.
#pragma once

#include "battle/bosses/BossPattern.h"

class Boss_Thorn : public BossPattern {
public:
    engine::Ref<engine::GameObject> Image_Dodge;

protected:
    engine::Routine PatternLoop() override;
};
