// A recording of the engine's Box2D world, step by step, that can be played back in a bare Box2D world:
// the floor that the engine's physics and everything around it is measured against.
//
// While it records, the replay looks at the world just before and just after each Box2D step. Before a
// step it notes every change since the last one as the call a bare program would make for it: bodies
// made or destroyed, switched on or off, given a new type or mass; fixtures made or destroyed; bodies
// put somewhere else than the last step left them, or given a new velocity. After the step it notes
// where the step left every body. The playback builds a fresh world (no gravity, no sleep, the same step
// and iterations), makes the world as it stood at the first recorded step, and then times only the
// changes and the steps that followed. The contact filter of the engine (one family, not the same
// group) becomes Box2D's own filter data, so the bare world makes the same contacts.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class PhysicsWorld;
}

class Box2DReplay {
public:
    // Starts recording the world's steps.
    explicit Box2DReplay(engine::PhysicsWorld& world);
    ~Box2DReplay();
    Box2DReplay(const Box2DReplay&) = delete;
    Box2DReplay& operator=(const Box2DReplay&) = delete;

    void Stop();
    // Recorded steps after the first (the first only sets the world up).
    int timedSteps() const { return static_cast<int>(steps_.size()) - 1; }
    // Nanoseconds that a bare world spends on the timed steps, the median of `runs` playbacks.
    double PlayNanos(int runs = 3) const;
    // Bodies, and Box2D contacts at the end, of the last playback.
    int bodies() const { return lastBodies_; }
    int contacts() const { return lastContacts_; }

private:
    struct FixtureDef {
        b2Shape::Type type;
        b2CircleShape circle;
        b2PolygonShape polygon;
        bool sensor;
        float density, friction, restitution;
        b2Filter filter;
    };
    struct Op {
        enum Kind : uint8_t {
            DestroyBody,
            CreateBody,
            DestroyFixture,
            CreateFixture,
            SetType,
            SetEnabled,
            SetMass,
            SetTransform,
            SetVelocity,
            SetAngularVelocity,
        } kind;
        uint32_t body;
        uint32_t fixture = 0;  // the fixture's slot in the playback
        uint32_t def = 0;      // CreateFixture: index into defs_
        b2Vec2 v{};
        float f = 0;
        b2Vec2 v2{};  // CreateBody: the velocity (v is the position, f the angle, g the angular velocity)
        float g = 0;
        b2BodyType type = b2_staticBody;
        bool on = false;  // SetEnabled, CreateBody: enabled
        bool fixedRotation = false;
        b2MassData mass{};
    };
    struct Step {
        float dt;
        std::vector<Op> ops;
    };
    struct KnownFixture {
        uint64_t collider;
        uint32_t slot;  // the fixture's slot in the playback
        uint32_t def;
    };
    struct KnownBody {
        uint32_t index;
        b2BodyType type;
        bool enabled;
        b2Vec2 pos;
        float angle;
        b2Vec2 vel;
        float angVel;
        b2MassData mass;
        std::vector<KnownFixture> fixtures;
        bool seen;
    };

    void Before(float dt);
    void After();
    FixtureDef Describe(const b2Fixture* f);
    int16_t GroupOf(const void* group);
    static bool SameShape(const FixtureDef& a, const FixtureDef& b);

    engine::PhysicsWorld* world_;
    bool recording_ = true;
    std::vector<Step> steps_;
    std::vector<FixtureDef> defs_;
    std::unordered_map<uintptr_t, KnownBody> known_;
    std::unordered_map<const void*, int16_t> groups_;
    int16_t nextGroup_ = -1;
    uint32_t nextBody_ = 0;
    uint32_t nextFixtureSlot_ = 0;
    mutable int lastBodies_ = 0, lastContacts_ = 0;
};
