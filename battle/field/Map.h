// The stage map's edge, on the stage map template: `MapCollider` is the child object tagged "Map" whose
// circle (`kEdgeRadius` scaled by the child's scale) is the fog's edge. The stage loop scales it with the
// fog radius; the player loses all hit points when its body stops overlapping the circle. The scale is
// held at 0 and above, so a fog that has closed leaves an empty circle rather than a mirrored one.
//
// The edge is a distance test after every physics step rather than a trigger: a circle that holds the
// whole field would overlap every monster on it. It behaves as that trigger did: the player leaves once
// per stay inside (a player that starts outside never leaves), and a switched-off player or edge drops
// the stay without leaving, so that coming back inside starts a new one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Player;

class Map : public engine::Component {
public:
    static constexpr float kEdgeRadius = 10000;

    engine::Ref<engine::GameObject> MapCollider;

    // Scales the collider uniformly by `scale` (negative values count as 0).
    void SetColliderScale(float scale);
    // The edge's radius in world units, and whether the player's body overlaps the circle.
    float EdgeRadius() const;
    bool Overlaps(const Player& player) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WatchEdge();
    void TestEdge();

    engine::RoutineHandle watch_;
    bool inside_ = false;
};
