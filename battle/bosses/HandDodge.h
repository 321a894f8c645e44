// The hand hazard of the hand boss: a hand slammed down on the player's position; touching it turns it
// pure red and fades it to black. It removes itself 1 s after it is made.
#pragma once

#include "battle/bosses/DodgeHazard.h"
#include "engine/render/SpriteRenderer.h"

class HandDodge : public DodgeHazard {
public:
    static constexpr float kLifeTime = 1;
    engine::Ref<engine::SpriteRenderer> Image;

    void DestroyDodge() override;
    float LifeTime() const override { return kLifeTime; }
};
