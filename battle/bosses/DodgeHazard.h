// The base of the boss hazards (objects tagged "Dodge"): the hand and line hazards, and any pattern image
// that carries a "Dodge" collider. Each of the player's triggers that enters a hazard costs 1 hit point
// through the player's damage gate: the body's 3-D trigger and the flat 2-D trigger each charge their own
// touch, so a hazard that reaches both (the line) costs two when the player walks into it. Each new
// contact costs again; the hazard is not consumed. A hazard bites from the moment it is made.
//
// `destroyOnStart` calls DestroyDodge when the hazard starts (a hazard with no life, such as a boss's thorn
// ring, stays either way).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

class Player;

class DodgeHazard : public engine::Component {
public:
    bool destroyOnStart = true;

    // The one entry of the player's contact rules: `hazard` (an object tagged "Dodge") was entered by the
    // player's trigger of `family`. Charges 1 hit point, then tints the hazard (3-D: a line turns pure red;
    // 2-D: the sprite turns pure red and fades to black in 0.5 s). Returns whether it charged (false only
    // without a hazard).
    static bool Touch(engine::GameObject* hazard, Player& player, engine::ContactFamily family);

    // Removes the hazard after its life (a hazard of life 0 stays).
    virtual void DestroyDodge();
    virtual float LifeTime() const { return 0; }

    void Start() override;
};
