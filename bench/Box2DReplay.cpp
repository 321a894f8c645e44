/*
 * Records what is done to a live Box2D world between its steps and plays the same work back in a
 * bare b2World to time it. Before() compares each live body with known_, the state kept from the
 * previous step, and stores the differences as a list of Ops per step; After() then saves where
 * the step left the bodies. PlayNanos() runs the stored steps in order, finding bodies and
 * fixtures by the index numbers given out while recording. Those indices and the entries of defs_
 * are only ever added to, so an Op from an early step stays valid to the end.
 */
#include "bench/Box2DReplay.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "engine/physics/PhysicsWorld.h"

namespace {

// Exact float equality is intended: the values are copies of what Box2D reported earlier, so any
// difference means that the mass was set anew.
bool SameMass(const b2MassData& a, const b2MassData& b) {
    return a.mass == b.mass && a.I == b.I && a.center.x == b.center.x && a.center.y == b.center.y;
}

}  // namespace

// Both callbacks hold `this`, so the recorder must stay at one address, and the world must stay
// alive, until Stop() has cleared them.
Box2DReplay::Box2DReplay(engine::PhysicsWorld& world) : world_(&world) {
    world.beforeBox2DStep = [this](float dt) { Before(dt); };
    world.afterBox2DStep = [this](float) { After(); };
}

Box2DReplay::~Box2DReplay() {
    Stop();
}

// A second call returns at once, so the destructor can follow an explicit Stop() without touching
// the world again. The recorded steps are kept, and PlayNanos() can run afterwards.
void Box2DReplay::Stop() {
    if (!recording_) return;
    recording_ = false;
    world_->beforeBox2DStep = nullptr;
    world_->afterBox2DStep = nullptr;
}

// Gives each distinct group pointer its own index, counting down and staying below zero. The sign
// matters: Box2D keeps fixtures sharing a negative index apart, while a shared positive index
// would force them to collide. The pointer serves as a key and is not dereferenced.
int16_t Box2DReplay::GroupOf(const void* group) {
    auto it = groups_.find(group);
    if (it != groups_.end()) return it->second;
    int16_t g = nextGroup_;
    nextGroup_ = nextGroup_ == INT16_MIN ? -1 : static_cast<int16_t>(nextGroup_ - 1);
    groups_.emplace(group, g);
    return g;
}

// A fixture as a bare program would make it. The engine's filter lets two fixtures meet when their
// families are the same and their groups differ: one category bit per family, and a negative group
// index per group (fixtures of one group never meet, others by category).
Box2DReplay::FixtureDef Box2DReplay::Describe(const b2Fixture* f) {
    FixtureDef d{};
    d.type = f->GetType();
    // Anything that is not a circle is read as a polygon, so the fixtures recorded here must be of
    // one of these two shapes.
    if (d.type == b2Shape::e_circle)
        d.circle = *static_cast<const b2CircleShape*>(f->GetShape());
    else
        d.polygon = *static_cast<const b2PolygonShape*>(f->GetShape());
    d.sensor = f->IsSensor();
    d.density = f->GetDensity();
    d.friction = f->GetFriction();
    d.restitution = f->GetRestitution();
    engine::PhysicsWorld::FixtureFacts facts = engine::PhysicsWorld::FactsOf(f);
    // Category and mask hold the same single bit, so two families fail the mask test (1 & 2 is 0)
    // and one family passes it (1 & 1 is 1). Box2D looks at the group index first, so a shared
    // group still keeps two fixtures of one family apart.
    uint16_t bit = facts.family == engine::ContactFamily::Physics3D ? 1 : 2;
    d.filter.categoryBits = bit;
    d.filter.maskBits = bit;
    d.filter.groupIndex = GroupOf(facts.group);
    return d;
}

// Compares all that Describe() fills in, the filter included, since a fixture that is kept gets no
// new Op and would replay with its old values. Vertices are compared in order.
bool Box2DReplay::SameShape(const FixtureDef& a, const FixtureDef& b) {
    if (a.type != b.type || a.sensor != b.sensor || a.density != b.density || a.friction != b.friction ||
        a.restitution != b.restitution || a.filter.categoryBits != b.filter.categoryBits ||
        a.filter.maskBits != b.filter.maskBits || a.filter.groupIndex != b.filter.groupIndex)
        return false;
    if (a.type == b2Shape::e_circle)
        return a.circle.m_radius == b.circle.m_radius && a.circle.m_p.x == b.circle.m_p.x &&
               a.circle.m_p.y == b.circle.m_p.y;
    if (a.polygon.m_count != b.polygon.m_count || a.polygon.m_radius != b.polygon.m_radius) return false;
    for (int i = 0; i < a.polygon.m_count; ++i)
        if (a.polygon.m_vertices[i].x != b.polygon.m_vertices[i].x ||
            a.polygon.m_vertices[i].y != b.polygon.m_vertices[i].y)
            return false;
    return true;
}

// Everything that changed since the end of the last step, as calls on the bare world.
void Box2DReplay::Before(float dt) {
    Step step{dt, {}};
    std::vector<Op>& ops = step.ops;
    // Marks all known bodies as unseen; the walk below sets the mark again, and what is still
    // unmarked after it has left the world.
    for (auto& [id, k] : known_) k.seen = false;
    std::vector<Op> destroys, creates, fixtureOps, rest;
    // Slots only count up, so a slot at or above this value was given out during this call. If it
    // is 40, a fixture with slot 41 is new and one with slot 12 was kept.
    uint32_t firstNewSlot = nextFixtureSlot_;
    for (b2Body* b = world_->box2d().GetBodyList(); b; b = b->GetNext()) {
        uintptr_t id = b->GetUserData().pointer;
        auto it = known_.find(id);
        bool fresh = it == known_.end();
        if (fresh) {
            KnownBody k{};
            k.index = nextBody_++;
            k.type = b->GetType();
            k.enabled = b->IsEnabled();
            k.pos = b->GetPosition();
            k.angle = b->GetAngle();
            k.vel = b->GetLinearVelocity();
            k.angVel = b->GetAngularVelocity();
            // The zero mass differs from any real one, so a new dynamic body with mass gets a
            // SetMass below.
            k.mass = {};
            Op op{Op::CreateBody, k.index};
            op.type = k.type;
            op.v = k.pos;
            op.f = k.angle;
            op.v2 = k.vel;
            op.g = k.angVel;
            op.on = k.enabled;
            op.fixedRotation = b->IsFixedRotation();
            creates.push_back(op);
            it = known_.emplace(id, std::move(k)).first;
        }
        KnownBody& k = it->second;
        k.seen = true;

        // Fixtures: by collider, rebuilt when their shape or filter changed.
        std::vector<KnownFixture> now;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            uint64_t collider = engine::PhysicsWorld::FactsOf(f).collider;
            FixtureDef d = Describe(f);
            auto old = std::find_if(k.fixtures.begin(), k.fixtures.end(),
                                    [&](const KnownFixture& x) { return x.collider == collider; });
            // A kept fixture moves from the old list to the new one. A changed fixture stays in
            // the old list, so it is destroyed under its old slot and created again under a new
            // one.
            if (old != k.fixtures.end() && SameShape(defs_[old->def], d)) {
                now.push_back(*old);
                k.fixtures.erase(old);
                continue;
            }
            defs_.push_back(d);
            KnownFixture nf{collider, nextFixtureSlot_++, static_cast<uint32_t>(defs_.size() - 1)};
            Op op{Op::CreateFixture, k.index};
            op.fixture = nf.slot;
            op.def = nf.def;
            fixtureOps.push_back(op);
            now.push_back(nf);
        }
        for (const KnownFixture& gone : k.fixtures) {
            Op op{Op::DestroyFixture, k.index};
            op.fixture = gone.slot;
            destroys.push_back(op);
        }
        bool refitted = !k.fixtures.empty();  // what is left of the old list went away
        for (const KnownFixture& x : now)
            if (x.slot >= firstNewSlot) refitted = true;
        k.fixtures = std::move(now);

        // A new body skips these comparisons, because its CreateBody op already carries its type,
        // enabled state, position and velocities.
        if (!fresh && b->GetType() != k.type) {
            Op op{Op::SetType, k.index};
            op.type = b->GetType();
            rest.push_back(op);
            k.type = op.type;
        }
        if (!fresh && b->IsEnabled() != k.enabled) {
            Op op{Op::SetEnabled, k.index};
            op.on = b->IsEnabled();
            rest.push_back(op);
            k.enabled = op.on;
        }
        b2MassData md;
        b->GetMassData(&md);
        // A bare program sets the mass again after changing the fixtures, as the engine does.
        if (b->GetType() == b2_dynamicBody && (refitted || !SameMass(md, k.mass))) {
            Op op{Op::SetMass, k.index};
            op.mass = md;
            rest.push_back(op);
            k.mass = md;
        }
        if (!fresh) {
            b2Vec2 p = b->GetPosition();
            float a = b->GetAngle();
            // k still holds what After() saved, so movement made by Box2D itself yields no op. A
            // body left at x = 2 and then placed at 2.5 gives one SetTransform; one left alone
            // gives none. k.pos is not updated here because After() overwrites it once the step is
            // done.
            if (p.x != k.pos.x || p.y != k.pos.y || a != k.angle) {
                Op op{Op::SetTransform, k.index};
                op.v = p;
                op.f = a;
                rest.push_back(op);
            }
            b2Vec2 v = b->GetLinearVelocity();
            if (v.x != k.vel.x || v.y != k.vel.y) {
                Op op{Op::SetVelocity, k.index};
                op.v = v;
                rest.push_back(op);
            }
            if (b->GetAngularVelocity() != k.angVel) {
                Op op{Op::SetAngularVelocity, k.index};
                op.f = b->GetAngularVelocity();
                rest.push_back(op);
            }
        }
    }
    for (auto it = known_.begin(); it != known_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // Destroying a body takes its fixtures with it in Box2D, so no DestroyFixture is recorded
        // for them.
        destroys.push_back({Op::DestroyBody, it->second.index});
        it = known_.erase(it);
    }
    // Goings first, then comings (in the order they were made: the body list runs newest first), then
    // the changes of what stays.
    std::reverse(creates.begin(), creates.end());
    // SetMass lies in the last list because creating or destroying a fixture can make Box2D
    // recompute the body's mass from densities, which would overwrite a mass set earlier.
    for (auto* list : {&destroys, &creates, &fixtureOps, &rest})
        ops.insert(ops.end(), list->begin(), list->end());
    steps_.push_back(std::move(step));
}

// Where the step left every body, so that the next step sees only what others changed.
void Box2DReplay::After() {
    for (b2Body* b = world_->box2d().GetBodyList(); b; b = b->GetNext()) {
        auto it = known_.find(b->GetUserData().pointer);
        if (it == known_.end()) continue;
        KnownBody& k = it->second;
        k.pos = b->GetPosition();
        k.angle = b->GetAngle();
        k.vel = b->GetLinearVelocity();
        k.angVel = b->GetAngularVelocity();
    }
}

// Each run replays the whole recording in a new world, and the median time in nanoseconds for all
// the timed steps together is returned. With runs below 1 it still plays once.
double Box2DReplay::PlayNanos(int runs) const {
    std::vector<double> times;
    for (int run = 0; run < std::max(1, runs); ++run) {
        auto world = std::make_unique<b2World>(b2Vec2(0, 0));
        // Sleeping is off here and in each body definition, so resting bodies keep costing time in
        // the replay.
        world->SetAllowSleeping(false);
        std::vector<b2Body*> bodies(nextBody_, nullptr);
        std::vector<b2Fixture*> fixtures(nextFixtureSlot_, nullptr);
        auto apply = [&](const Op& op) {
            // Still null for CreateBody, which fills the entry; the other kinds rely on an earlier
            // op having created the body.
            b2Body* b = bodies[op.body];
            switch (op.kind) {
                case Op::DestroyBody:
                    world->DestroyBody(b);
                    bodies[op.body] = nullptr;
                    break;
                case Op::CreateBody: {
                    b2BodyDef def;
                    def.type = op.type;
                    def.position = op.v;
                    def.angle = op.f;
                    def.linearVelocity = op.v2;
                    def.angularVelocity = op.g;
                    def.enabled = op.on;
                    def.fixedRotation = op.fixedRotation;
                    def.allowSleep = false;
                    bodies[op.body] = world->CreateBody(&def);
                    break;
                }
                case Op::DestroyFixture:
                    b->DestroyFixture(fixtures[op.fixture]);
                    fixtures[op.fixture] = nullptr;
                    break;
                case Op::CreateFixture: {
                    const FixtureDef& d = defs_[op.def];
                    b2FixtureDef fd;
                    // CreateFixture clones the shape, so pointing into defs_ is enough.
                    fd.shape = d.type == b2Shape::e_circle ? static_cast<const b2Shape*>(&d.circle)
                                                           : static_cast<const b2Shape*>(&d.polygon);
                    fd.isSensor = d.sensor;
                    fd.density = d.density;
                    fd.friction = d.friction;
                    fd.restitution = d.restitution;
                    fd.filter = d.filter;
                    fixtures[op.fixture] = b->CreateFixture(&fd);
                    break;
                }
                case Op::SetType:
                    b->SetType(op.type);
                    break;
                case Op::SetEnabled:
                    b->SetEnabled(op.on);
                    break;
                case Op::SetMass:
                    b->SetMassData(&op.mass);
                    break;
                case Op::SetTransform:
                    b->SetTransform(op.v, op.f);
                    break;
                case Op::SetVelocity:
                    b->SetLinearVelocity(op.v);
                    break;
                case Op::SetAngularVelocity:
                    b->SetAngularVelocity(op.f);
                    break;
            }
        };
        if (steps_.empty()) return 0;
        // The first step sets the world up, untimed.
        for (const Op& op : steps_[0].ops) apply(op);
        world->Step(steps_[0].dt, engine::PhysicsWorld::kVelocityIterations,
                    engine::PhysicsWorld::kPositionIterations);
        auto start = std::chrono::steady_clock::now();
        for (size_t i = 1; i < steps_.size(); ++i) {
            // Applying the ops is inside the timed span, so creating, moving and destroying bodies
            // counts along with the steps.
            for (const Op& op : steps_[i].ops) apply(op);
            world->Step(steps_[i].dt, engine::PhysicsWorld::kVelocityIterations,
                        engine::PhysicsWorld::kPositionIterations);
        }
        times.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        lastBodies_ = world->GetBodyCount();
        lastContacts_ = world->GetContactCount();
    }
    std::sort(times.begin(), times.end());
    // Three runs give index 1, the middle time; an even count gives the upper of the two middle
    // ones.
    return times[times.size() / 2];
}
