// The base of the boss hazards (objects tagged "Dodge"): the hand and line hazards, and any pattern image
// that carries a "Dodge" collider. A touch of the player costs 1 hit point through the player's damage
// gate, however many of the player's colliders, of either contact family, report the same touch: the
// hazard keeps count of the player's colliders touching it and charges only when the first one arrives.
// Each new touch, after the player has fully left, costs again; the hazard is not consumed.
//
// A hazard may wind up before it bites: its colliders stay off for `armDelay` seconds while it shows
// faintly, then switch on. `destroyDelay` is the life DestroyDodge gives it, called when it is created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

class Player;

class DodgeHazard : public engine::Component {
public:
    float armDelay = 0;
    bool destroyOnStart = true;

    // The one entry of the player's contact rules: `hazard` (an object tagged "Dodge") was entered by the
    // player's collider of `family`. Charges 1 hit point unless this is the same touch another of the
    // player's colliders already reported, then tints the hazard (3-D: a line turns pure red; 2-D: the
    // sprite turns pure red and fades to black in 0.5 s). Returns whether it charged.
    static bool Touch(engine::GameObject* hazard, Player& player, engine::ContactFamily family);

    // Removes the hazard after its life (a hazard of life 0, such as a boss's thorn ring, stays).
    virtual void DestroyDodge();
    virtual float LifeTime() const { return 0; }
    bool IsArmed() const { return armed_; }

    void Awake() override;
    void Start() override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnTriggerExit2D(engine::Collider* other) override;

protected:
    // The hazard's look when it switches on (and its sound).
    virtual void OnArmed() {}
    void Arm();

private:
    // True when no collider of the player touched the hazard before this one.
    bool BeginTouch(engine::ContactFamily family);
    void EndTouch(engine::ContactFamily family, engine::Collider* other);
    int touching3D_ = 0;
    int touching2D_ = 0;
    bool armed_ = false;
};
