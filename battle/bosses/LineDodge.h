// The line hazard of the line boss: a long burning bar across the player's path, met by both of the
// player's triggers; touching it turns the line pure red. It removes itself 3 s after it is made.
#pragma once

#include "battle/bosses/DodgeHazard.h"
#include "engine/render/SpriteRenderer.h"

class LineDodge : public DodgeHazard {
public:
    static constexpr float kLifeTime = 3;
    engine::Ref<engine::SpriteRenderer> Line;

    void DestroyDodge() override;
    float LifeTime() const override { return kLifeTime; }
};
