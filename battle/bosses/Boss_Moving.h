// The lunging boss: near the player it turns its pointer toward the player, waits 1 s, then lunges 5
// units along the line it measured, and rests 3 s.
#pragma once

#include "battle/bosses/BossPattern.h"
#include "engine/core/Math.h"

class Boss_Moving : public BossPattern {
public:
    engine::Ref<engine::GameObject> Image_Dodge;
    engine::Ref<engine::GameObject> BossObject;

protected:
    engine::Routine PatternLoop() override;
};
