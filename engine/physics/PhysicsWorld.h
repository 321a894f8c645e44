// The physics module: one Box2D world without gravity in the x-y plane, stepped by the engine inside each
// fixed step. It owns the bodies of Rigidbody and Collider components and turns Box2D's contacts into the
// components' contact hooks.
//
// A step: bodies follow transforms that game code moved; colliders whose shape, scale, trigger flag or
// family changed are rebuilt; Box2D steps; rigidbodies write their positions back to their transforms;
// then contacts are read. During its step Box2D calls only a read-only contact filter (there is no contact
// listener, so nothing changes the world from inside it): after the step every contact pair is tested for
// touching (triggers by shape overlap, solids by Box2D's touching state) and compared with the pairs that
// touched before. New pairs queue a trigger enter (when either side
// is a trigger) or a collision begin (two solids); trigger pairs that no longer overlap queue an exit. The
// queued events are then sent to every component of both objects, each side getting the other collider;
// a component, collider or object that a handler destroyed or deactivated gets nothing more.
//
// Deactivating or destroying an object (or disabling a collider) drops its pairs without an exit, so it
// has no contacts while inactive and a fresh enter when it comes back still touching.
//
// Crowd colliders (Collider.h) are filed in a spatial grid instead of Box2D. After each step every
// fixture that a static body could meet (on a dynamic body: the rigidbodies' solids and every trigger)
// asks the grid for the crowd colliders near it and tests them as Box2D would have: a trigger pair by
// the same shape overlap at the step's end, a solid pair by the same manifold at the step's start or by
// the penetration at its end at which Box2D's continuous collision would have stopped the body. Their
// events join the others after Box2D's own pairs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpatialGrid.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void PhysicsStep(float fixedDt) override;

    // Counts for tests and benchmarks.
    int bodyCount() const;
    size_t touchingPairCount() const { return pairs_.size(); }
    size_t crowdCount() const { return crowd_.size(); }

    // Whether two circles overlap by the test that trigger contacts use (shapes touching within Box2D's
    // tolerance), for game code that tests a distance where it needs no contact.
    static bool CirclesOverlap(Vec2 a, float radiusA, Vec2 b, float radiusB);

    // The iterations of each Box2D step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // For benchmarks that replay this world in a bare Box2D world: the Box2D world itself (each body's
    // user data is a number of its own that is never reused), calls made just before and just after each
    // of its steps, and what the contact filter reads from a fixture: the collider's family and the group
    // whose colliders never meet each other.
    b2World& box2d() { return *world_; }
    std::function<void(float dt)> beforeBox2DStep, afterBox2DStep;
    struct FixtureFacts {
        uint64_t collider = 0;  // the collider's own number, 0 for none
        ContactFamily family = ContactFamily::Physics3D;
        const void* group = nullptr;
    };
    static FixtureFacts FactsOf(const b2Fixture* f);
    // The crowd colliders as the grid holds them (pose and shape in the frame of that pose), and the
    // time spent in PhysicsStep since the world was made.
    struct CrowdFacts {
        uint64_t collider = 0;
        Vec2 position{};
        float angle = 0;  // radians
        bool circle = true;
        Vec2 center{};
        float radius = 0;
        Vec2 halfSize{};
        ContactFamily family = ContactFamily::Physics3D;
        const void* group = nullptr;
    };
    void CrowdSnapshot(std::vector<CrowdFacts>& out) const;
    double stepNanos() const { return stepNanos_; }

private:
    friend class Collider;
    friend class Rigidbody;
    class Filter;

    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
        ContactFamily family;
        bool visited = false;
    };
    struct Event {
        Ref<Collider> a, b;
        EventKind kind;
        ContactFamily family;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    // Called by the components.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void CreateBody(Rigidbody* rb);
    void EnableBody(Rigidbody* rb, bool on);
    void DestroyBody(Rigidbody* rb);
    void ApplyMass(Rigidbody* rb);

    void StepWorld(float fixedDt);
    void SyncRigidbodiesIn();
    void SyncRigidbodiesOut();
    void SyncColliders();
    void SyncOwnBodyPose(Collider* c);
    void DropOwnBody(Collider* c);
    // Own bodies whose transforms moved during the step (carried by a rigidbody) follow them.
    void SyncMovedOwnBodies();
    void NoteTransformsBeforeStep();
    static bool StandsAsAtStepStart(const b2Fixture* f);
    Collider::Built Wish(Collider* c);
    void Rebuild(Collider* c, const Collider::Built& wish);
    void DropFixture(Collider* c);
    Rigidbody* FindAttached(Collider* c) const;
    void UpdateContacts();
    void AddPair(const Pair& p);
    std::map<PairKey, Pair>::iterator ErasePair(std::map<PairKey, Pair>::iterator it);
    void MeetCrowd();
    void FileInCrowd(Collider* c);
    void LeaveCrowd(Collider* c);
    void SyncCrowdPose(Collider* c);
    void Dispatch();
    void DispatchSide(const Ref<Collider>& self, const Ref<Collider>& other, EventKind kind,
                      ContactFamily family);
    static PairKey KeyOf(const Collider* a, const Collider* b);

    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_;     // registered (enabled, active) colliders
    std::vector<Collider*> owned_;         // those of them with a body of their own
    std::vector<Rigidbody*> rigidbodies_;  // every rigidbody that has a body
    std::map<PairKey, Pair> pairs_;        // touching pairs
    SpatialGrid crowd_{2.f};               // crowd colliders, by their boxes
    std::vector<Event> events_;
    uint64_t nextSerial_ = 1;
    uint64_t nextBodySerial_ = 1;
    uint64_t epoch_ = 1;  // bumped when a rigidbody appears, goes or changes activity
    double stepNanos_ = 0;
};

}  // namespace engine
