// Every shot of a volley besides the aimed one, and each shot of the rainbow ring: the shooter sets
// `moveDir` and calls InvokeInitialize; it flies straight along it and returns to the additional missile
// pool on its first hit, on an obstacle or 3 s after launch (the timer of an earlier launch never returns
// it).
#pragma once

#include "battle/player/Missile.h"

class AdditionalMissile : public Missile {
protected:
    void Aim(const Player&) override {}  // flies along the direction it was given
    ObjectPool* Pool() const override;
};
