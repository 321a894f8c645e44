// The line boss: every 2 s while the player is near it drops a line hazard up to 5 units above or below
// the player, turned at random within a quarter turn either way.
#pragma once

#include "battle/bosses/BossPattern.h"
#include "engine/core/Engine.h"

class NormalBoss : public BossPattern {
public:
    engine::Template LineDodge;

protected:
    engine::Routine PatternLoop() override;
};
