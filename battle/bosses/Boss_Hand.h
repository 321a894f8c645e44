// The hand boss: every 3 s while the player is near it drops a hand hazard centred on the player,
// turned at random.
#pragma once

#include "battle/bosses/BossPattern.h"
#include "engine/core/Engine.h"

class Boss_Hand : public BossPattern {
public:
    engine::Template HandDodge;

protected:
    engine::Routine PatternLoop() override;
};
