#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ShapeContact.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Shapes smaller than this have no fixture: they touch nothing.
constexpr float kMinExtent = 1e-4f;

Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * (1 + std::fabs(a) + std::fabs(b));
}
bool Near(Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

bool Overlap(const b2Fixture* a, const b2Fixture* b) {
    return b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                         b->GetBody()->GetTransform());
}

b2Transform XfOf(const float (&noted)[4]) {
    b2Transform xf;
    xf.p.Set(noted[0], noted[1]);
    xf.q.s = noted[2];
    xf.q.c = noted[3];
    return xf;
}

// A crowd collider's shape as Box2D would hold it on a lone body at the collider's pose.
struct CrowdShape {
    b2CircleShape circle;
    b2PolygonShape box;
    const b2Shape* shape = nullptr;
    b2Transform xf;
};

void DescribeCrowd(bool circle, Vec2 center, float radius, Vec2 halfSize, Vec2 pos, float angle,
                   CrowdShape& out) {
    out.xf.Set({pos.x, pos.y}, angle);
    if (circle) {
        out.circle.m_p.Set(center.x, center.y);
        out.circle.m_radius = radius;
        out.shape = &out.circle;
    } else {
        out.box.SetAsBox(halfSize.x, halfSize.y, {center.x, center.y}, 0);
        out.shape = &out.box;
    }
}

SpatialGrid::Box BoxOf(const b2AABB& a) {
    return {{a.lowerBound.x, a.lowerBound.y}, {a.upperBound.x, a.upperBound.y}};
}

// A transform at a non-finite place or angle would break the world: the body stays where it was, and the
// object is named once.
bool FinitePose(Vec2 p, float a, bool& logged, const std::string& name) {
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(a)) {
        logged = false;
        return true;
    }
    if (!logged) Log::Error("a body cannot follow the non-finite transform of " + name);
    logged = true;
    return false;
}

}  // namespace

// Box2D asks this before it makes a contact; it reads only what the colliders were built from. Two
// colliders meet when they are of one family and not moved by the same rigidbody (or, without one, not on
// the same object).
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider* a = ColliderOf(fa);
        const Collider* b = ColliderOf(fb);
        if (!a || !b) return false;
        return a->spec_.family == b->spec_.family && a->spec_.group != b->spec_.group;
    }
};

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<Filter>()), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world_->SetAllowSleeping(false);  // contacts of resting bodies must keep being tested
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the module forget their bodies (the world frees them all).
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->inCrowd_ = false;
        c->partners_.clear();
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->built_ = false;
    }
    for (Rigidbody* rb : rigidbodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
    }
    world_.reset();
}

PhysicsWorld::FixtureFacts PhysicsWorld::FactsOf(const b2Fixture* f) {
    const Collider* c = f ? ColliderOf(const_cast<b2Fixture*>(f)) : nullptr;
    if (!c) return {};
    return {c->serial_, c->spec_.family, c->spec_.group};
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}

bool PhysicsWorld::CirclesOverlap(Vec2 a, float radiusA, Vec2 b, float radiusB) {
    b2CircleShape ca, cb;
    ca.m_radius = radiusA;
    cb.m_radius = radiusB;
    b2Transform xa, xb;
    xa.Set({a.x, a.y}, 0);
    xb.Set({b.x, b.y}, 0);
    return b2TestOverlap(&ca, 0, &cb, 0, xa, xb);
}

PhysicsWorld::PairKey PhysicsWorld::KeyOf(const Collider* a, const Collider* b) {
    return a->serial_ < b->serial_ ? PairKey{a->serial_, b->serial_} : PairKey{b->serial_, a->serial_};
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider* c) {
    c->world_ = this;
    if (c->serial_ == 0) c->serial_ = nextSerial_++;
    c->index_ = colliders_.size();
    c->built_ = false;
    c->attachEpoch_ = 0;
    colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    DropFixture(c);
    LeaveCrowd(c);
    if (c->ownBody_) {
        DropOwnBody(c);
    }
    c->built_ = false;
    // Its pairs go silently: no exit for a collider that is switched off or destroyed.
    while (!c->partners_.empty()) {
        Collider* other = c->partners_.back();
        auto it = pairs_.find(KeyOf(c, other));
        if (it != pairs_.end()) {
            ErasePair(it);
        } else {
            c->partners_.pop_back();
        }
    }
    Collider* last = colliders_.back();
    colliders_[c->index_] = last;
    last->index_ = c->index_;
    colliders_.pop_back();
    c->world_ = nullptr;
}

void PhysicsWorld::CreateBody(Rigidbody* rb) {
    Transform& t = rb->transform();
    Vec3 p = t.position();
    if (!FinitePose(p.xy(), t.rotationZ(), rb->badPose_, rb->name())) p = {};
    b2BodyDef def;
    def.type = rb->kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.angle = std::isfinite(t.rotationZ()) ? t.rotationZ() * kDeg2Rad : 0.f;
    def.fixedRotation = rb->freezeRotation_;
    def.linearVelocity.Set(rb->velocity_.x, rb->velocity_.y);
    def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
    def.allowSleep = false;
    def.userData.pointer = static_cast<uintptr_t>(nextBodySerial_++);
    rb->body_ = world_->CreateBody(&def);
    rb->world_ = this;
    rb->index_ = rigidbodies_.size();
    rb->syncedPos_ = p.xy();
    rb->syncedAngle_ = t.rotationZ();
    rb->syncedStamp_ = 0;  // read again at the first step
    rigidbodies_.push_back(rb);
    ApplyMass(rb);
    ++epoch_;
}

void PhysicsWorld::EnableBody(Rigidbody* rb, bool on) {
    if (!rb->body_) return;
    if (on) {
        Transform& t = rb->transform();
        rb->syncedPos_ = t.position().xy();
        rb->syncedAngle_ = t.rotationZ();
        rb->syncedStamp_ = t.WorldStamp();
        if (FinitePose(rb->syncedPos_, rb->syncedAngle_, rb->badPose_, rb->name()))
            rb->body_->SetTransform({rb->syncedPos_.x, rb->syncedPos_.y}, rb->syncedAngle_ * kDeg2Rad);
    }
    rb->body_->SetEnabled(on);
    ++epoch_;
}

void PhysicsWorld::DestroyBody(Rigidbody* rb) {
    if (!rb->body_) return;
    // Colliders built on this body lose their fixture with it and are rebuilt elsewhere.
    for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext())
        if (Collider* c = ColliderOf(f)) {
            c->fixture_ = nullptr;
            c->built_ = false;
        }
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    Rigidbody* last = rigidbodies_.back();
    rigidbodies_[rb->index_] = last;
    last->index_ = rb->index_;
    rigidbodies_.pop_back();
    rb->world_ = nullptr;
    ++epoch_;
}

// Box2D spreads mass by area; the rigidbody's mass scales it (and the inertia with it).
void PhysicsWorld::ApplyMass(Rigidbody* rb) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    bool fromFixtures = b->GetFixtureList() && md.I > 0;
    float factor = md.mass > 0 ? rb->mass_ / md.mass : 0.f;
    md.I = fromFixtures ? md.I * factor : 0.f;
    md.mass = rb->mass_;
    b->SetMassData(&md);
}

// ---- the step ----

void PhysicsWorld::CrowdSnapshot(std::vector<CrowdFacts>& out) const {
    out.clear();
    for (const Collider* c : colliders_) {
        if (!c->inCrowd_) continue;
        const Collider::Built& s = c->spec_;
        out.push_back({c->serial_, c->ownPos_, c->ownAngle_, s.circle, s.center, s.radius, s.halfSize,
                       s.family, s.group});
    }
}

void PhysicsWorld::PhysicsStep(float fixedDt) {
    auto start = std::chrono::steady_clock::now();
    StepWorld(fixedDt);
    stepNanos_ += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsWorld::StepWorld(float fixedDt) {
    SyncRigidbodiesIn();
    SyncColliders();
    NoteTransformsBeforeStep();
    if (beforeBox2DStep) beforeBox2DStep(fixedDt);
    world_->Step(fixedDt, kVelocityIterations, kPositionIterations);
    if (afterBox2DStep) afterBox2DStep(fixedDt);
    SyncRigidbodiesOut();
    SyncMovedOwnBodies();
    UpdateContacts();
    Dispatch();
}

// A transform whose world stamp is the one it was last read at still reads as syncedPos_ and
// syncedAngle_, so only transforms that something touched are read again.
void PhysicsWorld::SyncRigidbodiesIn() {
    for (Rigidbody* rb : rigidbodies_) {
        if (!rb->body_->IsEnabled()) continue;
        Transform& t = rb->transform();
        uint64_t stamp = t.WorldStamp();
        if (stamp == rb->syncedStamp_) continue;
        Vec2 p = t.position().xy();
        float a = t.rotationZ();
        if (p == rb->syncedPos_ && a == rb->syncedAngle_) {
            rb->syncedStamp_ = stamp;
            continue;
        }
        if (!FinitePose(p, a, rb->badPose_, rb->name())) continue;
        rb->body_->SetTransform({p.x, p.y}, a * kDeg2Rad);
        rb->syncedPos_ = p;
        rb->syncedAngle_ = a;
        rb->syncedStamp_ = stamp;
    }
}

void PhysicsWorld::SyncRigidbodiesOut() {
    for (Rigidbody* rb : rigidbodies_) {
        if (!rb->body_->IsEnabled()) continue;
        Transform& t = rb->transform();
        b2Vec2 p = rb->body_->GetPosition();
        bool wrote = false;
        if (p.x != rb->syncedPos_.x || p.y != rb->syncedPos_.y) {
            t.SetPosition({p.x, p.y, t.position().z});
            wrote = true;
        }
        if (!rb->freezeRotation_) {
            float a = rb->body_->GetAngle() * kRad2Deg;
            if (std::fabs(a - rb->syncedAngle_) > 1e-6f) {
                t.SetRotationZ(a);
                wrote = true;
            }
        }
        // What the transform reads back, so that only a later move by game code counts as a teleport.
        uint64_t stamp = t.WorldStamp();
        if (wrote || stamp != rb->syncedStamp_) {
            rb->syncedPos_ = t.position().xy();
            rb->syncedAngle_ = t.rotationZ();
        }
        rb->syncedStamp_ = stamp;
    }
}

Rigidbody* PhysicsWorld::FindAttached(Collider* c) const {
    for (Transform* t = &c->transform(); t; t = t->parent())
        for (auto& comp : t->gameObject()->components())
            if (auto* rb = ComponentAs<Rigidbody>(comp.get()); rb && rb->body_ && rb->isActiveAndEnabled())
                return rb;
    return nullptr;
}

Collider::Built PhysicsWorld::Wish(Collider* c) {
    Collider::Built w;
    Transform& t = c->transform();
    Collider::Shape s = c->ScaledShape(t.lossyScale());
    w.trigger = c->isTrigger;
    w.family = c->family;
    w.group =
        c->attached_ ? static_cast<const void*>(c->attached_) : static_cast<const void*>(c->gameObject());
    w.rigidbody = c->isTrigger ? nullptr : c->attached_;
    w.circle = s.circle;
    w.radius = s.radius;
    w.halfSize = s.halfSize;
    auto usable = [](float v) { return v > kMinExtent && std::isfinite(v); };
    w.none = s.circle ? !usable(s.radius) : !(usable(s.halfSize.x) && usable(s.halfSize.y));
    if (w.rigidbody && &w.rigidbody->transform() != &t) {
        // A collider below its rigidbody's object: its shape in the body's frame.
        Transform& bt = w.rigidbody->transform();
        Vec2 world = t.position().xy() + math::Rotate(s.center, t.rotationZ());
        w.center = math::Rotate(world - bt.position().xy(), -bt.rotationZ());
        w.angle = (t.rotationZ() - bt.rotationZ()) * kDeg2Rad;
    } else {
        w.center = s.center;
        w.angle = 0;
    }
    if (!std::isfinite(w.center.x) || !std::isfinite(w.center.y) || !std::isfinite(w.angle)) w.none = true;
    w.crowd = c->crowd && !c->isTrigger && !c->attached_ && !w.none;
    return w;
}

void PhysicsWorld::SyncColliders() {
    auto same = [](const Collider::Built& a, const Collider::Built& b) {
        if (a.none || b.none) return a.none == b.none;
        return a.rigidbody == b.rigidbody && a.crowd == b.crowd && a.circle == b.circle &&
               a.trigger == b.trigger && a.family == b.family && a.group == b.group &&
               Near(a.center, b.center) && Near(a.angle, b.angle) && Near(a.radius, b.radius) &&
               Near(a.halfSize, b.halfSize);
    };
    // A collider whose transform chain, settings and rigidbody are as they were at its last wish would
    // wish for the same fixture again: it is skipped.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        bool reattached = false;
        if (c->attachEpoch_ != epoch_) {
            c->attached_ = FindAttached(c);
            c->attachEpoch_ = epoch_;
            reattached = true;
        }
        uint64_t stamp = c->transform().WorldStamp();
        Collider::Settings now = c->Current();
        if (!c->built_ || reattached || stamp != c->wishStamp_ || !(now == c->checked_)) {
            c->checked_ = now;
            c->wishStamp_ = stamp;
            Collider::Built w = Wish(c);
            if (!c->built_ || !same(w, c->spec_)) Rebuild(c, w);
        }
        if (stamp != c->poseStamp_) {
            if (c->ownBody_)
                SyncOwnBodyPose(c);
            else if (c->inCrowd_)
                SyncCrowdPose(c);
            c->poseStamp_ = stamp;
        }
    }
}

namespace {
void Note(float (&out)[4], const b2Body* b) {
    const b2Transform& xf = b->GetTransform();
    out[0] = xf.p.x;
    out[1] = xf.p.y;
    out[2] = xf.q.s;
    out[3] = xf.q.c;
}
bool Same(const float (&noted)[4], const b2Body* b) {
    const b2Transform& xf = b->GetTransform();
    return noted[0] == xf.p.x && noted[1] == xf.p.y && noted[2] == xf.q.s && noted[3] == xf.q.c;
}
}  // namespace

void PhysicsWorld::NoteTransformsBeforeStep() {
    for (Rigidbody* rb : rigidbodies_) Note(rb->preStepXf_, rb->body_);
    for (Collider* c : owned_) Note(c->preStepXf_, c->ownBody_);
}

// Box2D tests a trigger pair's overlap at the beginning of its step. A fixture whose body still stands
// exactly where it stood then would give the same answer again.
bool PhysicsWorld::StandsAsAtStepStart(const b2Fixture* f) {
    const Collider* c = ColliderOf(const_cast<b2Fixture*>(f));
    const b2Body* b = f->GetBody();
    if (c->ownBody_ == b) return Same(c->preStepXf_, b);
    if (const Rigidbody* rb = c->spec_.rigidbody; rb && rb->body_ == b) return Same(rb->preStepXf_, b);
    return false;
}

void PhysicsWorld::SyncMovedOwnBodies() {
    // (A crowd collider has no rigidbody to carry it, so nothing moves it during the step.)
    for (Collider* c : owned_) {
        uint64_t stamp = c->transform().WorldStamp();
        if (stamp == c->poseStamp_) continue;
        SyncOwnBodyPose(c);
        c->poseStamp_ = stamp;
    }
}

void PhysicsWorld::DropFixture(Collider* c) {
    if (!c->fixture_) return;
    b2Body* b = c->fixture_->GetBody();
    b->DestroyFixture(c->fixture_);
    c->fixture_ = nullptr;
    if (Rigidbody* rb = c->spec_.rigidbody; rb && rb->body_ == b) ApplyMass(rb);
}

void PhysicsWorld::Rebuild(Collider* c, const Collider::Built& wish) {
    DropFixture(c);
    c->spec_ = wish;
    c->built_ = true;
    bool needOwnBody = !wish.none && !wish.rigidbody && !wish.crowd;
    if (c->ownBody_ && !needOwnBody) {
        DropOwnBody(c);
    }
    if (!wish.crowd) LeaveCrowd(c);
    if (wish.none) return;
    if (wish.crowd) {
        FileInCrowd(c);
        return;
    }

    b2Body* carrier = nullptr;
    if (wish.rigidbody) {
        carrier = wish.rigidbody->body_;
    } else {
        // Triggers are dynamic so that they meet anything; a lone solid is static and follows its transform.
        b2BodyType type = wish.trigger ? b2_dynamicBody : b2_staticBody;
        if (c->ownBody_ && c->ownBody_->GetType() != type) c->ownBody_->SetType(type);
        if (!c->ownBody_) {
            Transform& t = c->transform();
            c->ownPos_ = t.position().xy();
            c->ownAngle_ = t.rotationZ() * kDeg2Rad;
            if (!FinitePose(c->ownPos_, c->ownAngle_, c->badPose_, c->name())) {
                c->ownPos_ = {};
                c->ownAngle_ = 0;
            }
            b2BodyDef def;
            def.type = type;
            def.position.Set(c->ownPos_.x, c->ownPos_.y);
            def.angle = c->ownAngle_;
            def.fixedRotation = true;
            def.allowSleep = false;
            def.userData.pointer = static_cast<uintptr_t>(nextBodySerial_++);
            c->ownBody_ = world_->CreateBody(&def);
            c->ownedIndex_ = owned_.size();
            owned_.push_back(c);
            c->poseStamp_ = 0;
        }
        carrier = c->ownBody_;
    }

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fd;
    if (wish.circle) {
        circle.m_p.Set(wish.center.x, wish.center.y);
        circle.m_radius = wish.radius;
        fd.shape = &circle;
    } else {
        box.SetAsBox(wish.halfSize.x, wish.halfSize.y, {wish.center.x, wish.center.y}, wish.angle);
        fd.shape = &box;
    }
    fd.density = 1;
    fd.friction = 0;
    fd.restitution = 0;
    fd.isSensor = wish.trigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixture_ = carrier->CreateFixture(&fd);
    if (wish.rigidbody) ApplyMass(wish.rigidbody);
}

// The colliders with bodies of their own are also listed apart, so that the passes that only concern
// own bodies skip the crowd.
void PhysicsWorld::DropOwnBody(Collider* c) {
    if (!c->ownBody_) return;
    world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
    Collider* last = owned_.back();
    owned_[c->ownedIndex_] = last;
    last->ownedIndex_ = c->ownedIndex_;
    owned_.pop_back();
}

void PhysicsWorld::SyncOwnBodyPose(Collider* c) {
    Transform& t = c->transform();
    Vec2 p = t.position().xy();
    float a = t.rotationZ() * kDeg2Rad;
    if (p == c->ownPos_ && a == c->ownAngle_) return;
    if (!FinitePose(p, a, c->badPose_, c->name())) return;
    c->ownBody_->SetTransform({p.x, p.y}, a);
    c->ownPos_ = p;
    c->ownAngle_ = a;
}

// ---- the crowd ----

void PhysicsWorld::FileInCrowd(Collider* c) {
    Transform& t = c->transform();
    Vec2 p = t.position().xy();
    float a = t.rotationZ() * kDeg2Rad;
    if (FinitePose(p, a, c->badPose_, c->name())) {
        c->ownPos_ = p;
        c->ownAngle_ = a;
    } else if (!c->inCrowd_) {
        c->ownPos_ = {};
        c->ownAngle_ = 0;
    }
    CrowdShape shape;
    DescribeCrowd(c->spec_.circle, c->spec_.center, c->spec_.radius, c->spec_.halfSize, c->ownPos_,
                  c->ownAngle_, shape);
    b2AABB box;
    shape.shape->ComputeAABB(&box, shape.xf, 0);
    if (c->inCrowd_) {
        crowd_.Move(c->crowdId_, BoxOf(box));
    } else {
        c->crowdId_ = crowd_.Insert(BoxOf(box), reinterpret_cast<uintptr_t>(c));
        c->inCrowd_ = true;
    }
    c->poseStamp_ = t.WorldStamp();
}

void PhysicsWorld::LeaveCrowd(Collider* c) {
    if (!c->inCrowd_) return;
    crowd_.Remove(c->crowdId_);
    c->inCrowd_ = false;
}

void PhysicsWorld::SyncCrowdPose(Collider* c) {
    Transform& t = c->transform();
    Vec2 p = t.position().xy();
    float a = t.rotationZ() * kDeg2Rad;
    if (p == c->ownPos_ && a == c->ownAngle_) return;
    if (!FinitePose(p, a, c->badPose_, c->name())) return;
    c->ownPos_ = p;
    c->ownAngle_ = a;
    CrowdShape shape;
    DescribeCrowd(c->spec_.circle, c->spec_.center, c->spec_.radius, c->spec_.halfSize, p, a, shape);
    b2AABB box;
    shape.shape->ComputeAABB(&box, shape.xf, 0);
    crowd_.Move(c->crowdId_, BoxOf(box));
}

// Every fixture of a dynamic body meets the crowd colliders near it (static bodies and kinematic ones
// never meet a lone solid). Triggers touch while their shapes overlap at the step's end; solids touch
// when Box2D would have called their contact touching: by the manifold at the step's start, by the
// depth at which its continuous collision stops a body during the step, or (a pair already touching)
// while the shapes still overlap.
void PhysicsWorld::MeetCrowd() {
    if (crowd_.size() == 0) return;
    constexpr float kMargin = 4 * b2_linearSlop;  // covers the overlap tests' tolerance
    std::vector<SpatialGrid::Id> near;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
        const b2Transform& now = body->GetTransform();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider* a = ColliderOf(f);
            if (!a) continue;
            bool trigger = f->IsSensor();
            const b2Shape* shape = f->GetShape();
            b2AABB box;
            shape->ComputeAABB(&box, now, 0);
            b2Transform before = now;
            if (!trigger) {
                if (const Rigidbody* rb = a->spec_.rigidbody; rb && rb->body_ == body)
                    before = XfOf(rb->preStepXf_);
                b2AABB old;
                shape->ComputeAABB(&old, before, 0);
                box.Combine(old);
            }
            box.lowerBound -= b2Vec2(kMargin, kMargin);
            box.upperBound += b2Vec2(kMargin, kMargin);
            near = crowd_.Query(BoxOf(box));
            for (SpatialGrid::Id id : near) {
                Collider* c = reinterpret_cast<Collider*>(crowd_.ValueOf(id));
                if (c->spec_.family != a->spec_.family || c->spec_.group == a->spec_.group) continue;
                CrowdShape other;
                DescribeCrowd(c->spec_.circle, c->spec_.center, c->spec_.radius, c->spec_.halfSize,
                              c->ownPos_, c->ownAngle_, other);
                auto it = pairs_.find(KeyOf(a, c));
                if (it != pairs_.end() && it->second.trigger != trigger) {
                    ErasePair(it);
                    it = pairs_.end();
                }
                bool touching;
                if (trigger) {
                    touching = b2TestOverlap(shape, 0, other.shape, 0, now, other.xf);
                } else {
                    touching = ShapeContact::ManifoldTouches(shape, before, other.shape, other.xf) ||
                               ShapeContact::DeepEnoughForImpact(shape, now, other.shape, other.xf) ||
                               (it != pairs_.end() && b2TestOverlap(shape, 0, other.shape, 0, now, other.xf));
                }
                if (it != pairs_.end()) {
                    it->second.visited = true;
                    if (!touching) {
                        if (trigger) events_.push_back({a, c, EventKind::TriggerExit, it->second.family});
                        ErasePair(it);
                    }
                } else if (touching) {
                    ContactFamily family = a->spec_.family;
                    AddPair(Pair{a, c, trigger, family, true});
                    events_.push_back(
                        {a, c, trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, family});
                }
            }
        }
    }
}

// ---- contacts ----

// Each collider lists its partners, so that one switched off drops its pairs without a search.
void PhysicsWorld::AddPair(const Pair& p) {
    pairs_.emplace(KeyOf(p.a, p.b), p);
    p.a->partners_.push_back(p.b);
    p.b->partners_.push_back(p.a);
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Pair>::iterator PhysicsWorld::ErasePair(
    std::map<PairKey, Pair>::iterator it) {
    auto unlist = [](Collider* from, Collider* partner) {
        auto& list = from->partners_;
        auto at = std::find(list.begin(), list.end(), partner);
        if (at == list.end()) return;
        *at = list.back();
        list.pop_back();
    };
    unlist(it->second.a, it->second.b);
    unlist(it->second.b, it->second.a);
    return pairs_.erase(it);
}

void PhysicsWorld::UpdateContacts() {
    for (auto& entry : pairs_) entry.second.visited = false;

    // Pairs that Box2D keeps a contact for: triggers touch while their shapes overlap, solids while Box2D
    // says they touch (or, for a pair already touching, while the shapes still overlap, so that a rebuilt
    // fixture keeps its contact).
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b) continue;
        bool trigger = fa->IsSensor() || fb->IsSensor();
        auto it = pairs_.find(KeyOf(a, b));
        if (it != pairs_.end() && it->second.trigger != trigger) {
            ErasePair(it);
            it = pairs_.end();
        }
        // A trigger pair that Box2D found overlapping needs no second test while neither body moved
        // since; one it found apart may be a contact made later in its step, and is tested.
        bool touching = trigger ? (ct->IsTouching() && StandsAsAtStepStart(fa) && StandsAsAtStepStart(fb)) ||
                                      Overlap(fa, fb)
                                : (ct->IsTouching() || (it != pairs_.end() && Overlap(fa, fb)));
        if (it != pairs_.end()) {
            it->second.visited = true;
            if (!touching) {
                if (trigger) events_.push_back({a, b, EventKind::TriggerExit, it->second.family});
                ErasePair(it);
            }
        } else if (touching) {
            ContactFamily family = a->spec_.family;
            AddPair(Pair{a, b, trigger, family, true});
            events_.push_back({a, b, trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, family});
        }
    }

    MeetCrowd();

    // Touching pairs without a contact now: a fixture was rebuilt (its new contact comes at the next step)
    // or they moved apart (a crowd pair that no fixture's question found is apart).
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.visited) {
            ++it;
            continue;
        }
        const b2Fixture* fa = p.a->fixture_;
        const b2Fixture* fb = p.b->fixture_;
        bool touching = fa && fb && (fa->IsSensor() || fb->IsSensor()) == p.trigger &&
                        p.a->spec_.family == p.family && p.b->spec_.family == p.family &&
                        p.a->spec_.group != p.b->spec_.group && Overlap(fa, fb);
        if (touching) {
            ++it;
            continue;
        }
        if (p.trigger) events_.push_back({p.a, p.b, EventKind::TriggerExit, p.family});
        it = ErasePair(it);
    }
}

void PhysicsWorld::Dispatch() {
    if (events_.empty()) return;
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        DispatchSide(e.a, e.b, e.kind, e.family);
        DispatchSide(e.b, e.a, e.kind, e.family);
    }
}

void PhysicsWorld::DispatchSide(const Ref<Collider>& self, const Ref<Collider>& other, EventKind kind,
                                ContactFamily family) {
    Collider* s = self.Get();
    if (!s || !s->world_ || !other || !other->world_) return;
    GameObject* go = s->gameObject();
    if (!go->activeInHierarchy()) return;
    Ref<GameObject> goRef(go);
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components().size());
    for (auto& c : go->components()) comps.emplace_back(c.get());
    bool flat = family == ContactFamily::Physics2D;
    for (const Ref<Component>& ref : comps) {
        // A handler may have destroyed or switched off either side, or this very component.
        GameObject* g = goRef.Get();
        Collider* me = self.Get();
        Collider* o = other.Get();
        if (!g || !g->activeInHierarchy() || !me || !me->world_ || !o || !o->world_) return;
        Component* c = ref.Get();
        if (!c || c->IsDestroyed()) continue;
        switch (kind) {
            case EventKind::TriggerEnter:
                flat ? c->OnTriggerEnter2D(o) : c->OnTriggerEnter(o);
                break;
            case EventKind::TriggerExit:
                flat ? c->OnTriggerExit2D(o) : c->OnTriggerExit(o);
                break;
            case EventKind::CollisionEnter:
                flat ? c->OnCollisionEnter2D(o) : c->OnCollisionEnter(o);
                break;
        }
    }
}

}  // namespace engine
