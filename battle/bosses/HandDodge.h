// The hand hazard of the hand boss: a shadow grows on the player's position, then the hand slams down;
// touching it turns it pure red and fades it to black. It removes itself 1 s after it is made.
#pragma once

#include "battle/bosses/DodgeHazard.h"
#include "engine/render/SpriteRenderer.h"

class HandDodge : public DodgeHazard {
public:
    static constexpr float kLifeTime = 1;
    engine::Ref<engine::SpriteRenderer> Image;

    void DestroyDodge() override;
    float LifeTime() const override { return kLifeTime; }

protected:
    void OnArmed() override;
};
