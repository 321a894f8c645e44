// A shape that takes part in contacts. A collider is a circle or a box (the subclasses), scaled by its
// object's world scale, solid or a trigger, and belongs to one contact family: the game's "3-D" contacts
// (OnTriggerEnter / OnTriggerExit / OnCollisionEnter) or its "2-D" ones (the same hooks with 2D). The two
// families never meet.
//
// Where a collider lives in the physics world:
// - a trigger always has a body of its own, a dynamic body carrying one sensor, placed at its object's
//   transform before every step (and again after the rigidbodies moved). Box2D only makes contacts when
//   one side is dynamic, so this lets two triggers, or a trigger and a solid, meet even when neither has a
//   Rigidbody, and lets a trigger on a kinematic body see solids without one;
// - a solid collider with a Rigidbody on its object or an ancestor is a fixture of that body, so the two
//   push each other as Box2D does;
// - a solid collider without a Rigidbody has a static body of its own that follows its transform.
// Colliders moved by the same Rigidbody (or, without one, on the same object) never meet each other.
// Changing radius, size, offset, scale, isTrigger, family or crowd rebuilds the fixture at the next step
// without ending the contacts it keeps touching. The PhysicsWorld module does all of this; the collider
// only describes its shape.
//
// A crowd collider is a lone solid (no Rigidbody) of which there are many that never meet each other,
// such as the battle's monsters. It is kept out of Box2D, in the world's spatial grid, and the world
// tests it only against the fixtures that a static body could meet (those of dynamic bodies and every
// trigger): it gets the same trigger enters and exits and the same collision begins as the lone solid
// it stands for, at the same steps, but it pushes nothing. A trigger, or a collider moved by a Rigidbody,
// ignores the flag.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;

enum class ContactFamily { Physics3D, Physics2D };

class Collider : public Component {
public:
    bool isTrigger = false;
    ContactFamily family = ContactFamily::Physics3D;
    // Centre of the shape in the object's own (unscaled) frame.
    Vec2 offset{};
    bool crowd = false;

    // The shape in the object's frame once scaled: a circle (centre, radius) or a box (centre, half size).
    struct Shape {
        bool circle = true;
        Vec2 center{};
        float radius = 0;
        Vec2 halfSize{};
    };
    virtual Shape ScaledShape(Vec3 lossyScale) const = 0;
    // The shape's own size before scaling (a circle's radius in x, a box's width and height).
    virtual Vec2 ShapeSize() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    // What the fixture was built from; a different wish at the next step rebuilds it.
    struct Built {
        bool none = true;                // no fixture (degenerate size)
        bool crowd = false;              // in the spatial grid instead of Box2D
        Rigidbody* rigidbody = nullptr;  // carrier body when solid with a rigidbody
        bool circle = true;
        Vec2 center{};
        float angle = 0;  // radians, box only, relative to the carrier
        float radius = 0;
        Vec2 halfSize{};
        bool trigger = false;
        ContactFamily family = ContactFamily::Physics3D;
        const void* group = nullptr;
    };

    // The settings the fixture was last checked against; with the same transform stamp and epoch a
    // collider needs no new wish.
    struct Settings {
        bool trigger = false;
        ContactFamily family = ContactFamily::Physics3D;
        Vec2 offset{};
        Vec2 size{};
        bool crowd = false;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {isTrigger, family, offset, ShapeSize(), crowd}; }

    PhysicsWorld* world_ = nullptr;  // set while registered (enabled and active)
    uint64_t serial_ = 0;            // identity in contact pairs
    size_t index_ = 0;               // position in the world's list
    size_t ownedIndex_ = 0;          // position in the world's list of own bodies, while it has one
    bool built_ = false;
    Built spec_;
    b2Body* ownBody_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Vec2 ownPos_{};
    float ownAngle_ = 0;
    Rigidbody* attached_ = nullptr;
    uint64_t attachEpoch_ = 0;
    Settings checked_;
    uint64_t wishStamp_ = 0;   // the transform's world stamp when the wish was last made
    uint64_t poseStamp_ = 0;   // the same when the own body last followed the transform
    bool badPose_ = false;     // a non-finite transform was reported
    float preStepXf_[4] = {};  // the own body's transform when Box2D's step began (p.x, p.y, q.s, q.c)
    std::vector<Collider*> partners_;  // the other sides of its touching pairs
    bool inCrowd_ = false;             // filed in the world's spatial grid under crowdId_
    uint32_t crowdId_ = 0;
};

}  // namespace engine
