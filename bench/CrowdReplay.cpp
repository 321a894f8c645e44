/*
 * Hooks itself around each Box2D step, turns what it sees into a Step, and later plays the Steps
 * against a SpatialGrid of its own. Before saves the start poses that After reads, and After
 * compares the crowd with known_, so a Step holds only the differences from the one before.
 * PlayNanos must therefore apply the Steps in order from the first, which inserts the whole crowd.
 * Shapes and poses are recorded as copies, and group is only compared, so playback does not read
 * the physics world.
 */
#include "bench/CrowdReplay.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "engine/physics/ShapeContact.h"
#include "engine/physics/SpatialGrid.h"

namespace {

using Facts = engine::PhysicsWorld::CrowdFacts;

// Compares exactly, without a tolerance, so even the smallest shift is recorded as a Move. Family
// and group count too, because playback filters pairs by the facts of the last Insert or Move.
bool SamePose(const Facts& a, const Facts& b) {
    return a.position == b.position && a.angle == b.angle && a.circle == b.circle && a.center == b.center &&
           a.radius == b.radius && a.halfSize == b.halfSize && a.family == b.family && a.group == b.group;
}

struct Shape {
    b2CircleShape circle;
    b2PolygonShape box;
    const b2Shape* shape = nullptr;
    b2Transform xf;
};

// The angle goes into xf alone and the box is built with angle 0; giving it to both would turn the
// box twice. Describing the same Shape again repoints shape, so a collider may change between
// circle and box.
void Describe(const Facts& f, Shape& out) {
    out.xf.Set({f.position.x, f.position.y}, f.angle);
    if (f.circle) {
        out.circle.m_p.Set(f.center.x, f.center.y);
        out.circle.m_radius = f.radius;
        out.shape = &out.circle;
    } else {
        out.box.SetAsBox(f.halfSize.x, f.halfSize.y, {f.center.x, f.center.y}, 0);
        out.shape = &out.box;
    }
}

engine::SpatialGrid::Box BoxOf(const Shape& s) {
    b2AABB a;
    s.shape->ComputeAABB(&a, s.xf, 0);
    return {{a.lowerBound.x, a.lowerBound.y}, {a.upperBound.x, a.upperBound.y}};
}

}  // namespace

CrowdReplay::CrowdReplay(engine::PhysicsWorld& world) : world_(&world) {
    // The earlier hooks are copied before they are replaced, since the lambdas call these copies.
    chainedBefore_ = world.beforeBox2DStep;
    chainedAfter_ = world.afterBox2DStep;
    world.beforeBox2DStep = [this](float dt) {
        if (chainedBefore_) chainedBefore_(dt);
        Before();
    };
    world.afterBox2DStep = [this](float dt) {
        if (chainedAfter_) chainedAfter_(dt);
        After();
    };
}

CrowdReplay::~CrowdReplay() {
    Stop();
}

void CrowdReplay::Stop() {
    if (!recording_) return;
    recording_ = false;
    // This puts back the hooks saved at construction, whatever is set now, so recorders chained on
    // one world must stop in the reverse order of their start.
    world_->beforeBox2DStep = chainedBefore_;
    world_->afterBox2DStep = chainedAfter_;
}

void CrowdReplay::Before() {
    // The keys are body addresses; emptying the map each step keeps a new body at a reused address
    // from inheriting an old pose.
    startPoses_.clear();
    for (b2Body* b = world_->box2d().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) startPoses_[reinterpret_cast<uintptr_t>(b)] = b->GetTransform();
}

void CrowdReplay::After() {
    Step step;
    world_->CrowdSnapshot(snapshot_);
    std::unordered_set<uint64_t> seen;
    for (const Facts& f : snapshot_) {
        seen.insert(f.collider);
        auto it = known_.find(f.collider);
        if (it == known_.end()) {
            step.ops.push_back({CrowdOp::Insert, f.collider, f});
            known_.emplace(f.collider, f);
        } else if (!SamePose(it->second, f)) {
            step.ops.push_back({CrowdOp::Move, f.collider, f});
            it->second = f;
        }
    }
    for (auto it = known_.begin(); it != known_.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // The op copies the last known facts before erase destroys them.
        step.ops.push_back({CrowdOp::Remove, it->first, it->second});
        it = known_.erase(it);
    }
    for (b2Body* b = world_->box2d().GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        auto start = startPoses_.find(reinterpret_cast<uintptr_t>(b));
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            engine::PhysicsWorld::FixtureFacts facts = engine::PhysicsWorld::FactsOf(f);
            if (!facts.collider) continue;
            Asker a{};
            a.collider = facts.collider;
            a.sensor = f->IsSensor();
            a.circle = f->GetType() == b2Shape::e_circle;
            if (a.circle)
                a.circleShape = *static_cast<const b2CircleShape*>(f->GetShape());
            else
                a.polygonShape = *static_cast<const b2PolygonShape*>(f->GetShape());
            a.now = b->GetTransform();
            // A body that was not dynamic when Before ran has no start pose, so it counts as not
            // having moved.
            a.before = start != startPoses_.end() ? start->second : a.now;
            a.family = facts.family;
            a.group = facts.group;
            step.askers.push_back(a);
        }
    }
    steps_.push_back(std::move(step));
}

double CrowdReplay::PlayNanos(int runs) const {
    std::vector<double> times;
    constexpr float kMargin = 4 * b2_linearSlop;
    for (int run = 0; run < std::max(1, runs); ++run) {
        engine::SpatialGrid grid(2);
        struct Entry {
            engine::SpatialGrid::Id id;
            Shape shape;
            Facts facts;
        };
        // A rehash leaves the elements of an unordered_map where they are, so each Shape's pointer
        // into itself stays valid until its entry is erased.
        std::unordered_map<uint64_t, Entry> entries;
        std::unordered_set<uint64_t> touching;
        std::vector<uint64_t> now;
        long events = 0;
        auto apply = [&](const CrowdOp& op) {
            switch (op.kind) {
                case CrowdOp::Insert: {
                    // Described in place: the shape points into its own entry, so a copy would dangle.
                    Entry& e = entries[op.collider];
                    e.facts = op.facts;
                    Describe(op.facts, e.shape);
                    e.id = grid.Insert(BoxOf(e.shape), op.collider);
                    break;
                }
                case CrowdOp::Move: {
                    Entry& e = entries[op.collider];
                    e.facts = op.facts;
                    Describe(op.facts, e.shape);
                    grid.Move(e.id, BoxOf(e.shape));
                    break;
                }
                case CrowdOp::Remove: {
                    auto it = entries.find(op.collider);
                    // The lookup needs no check: After writes a Remove only for a collider it had
                    // in known_, and so inserted earlier.
                    grid.Remove(it->second.id);
                    entries.erase(it);
                    break;
                }
            }
        };
        auto play = [&](const Step& step) {
            for (const CrowdOp& op : step.ops) apply(op);
            now.clear();
            for (const Asker& a : step.askers) {
                const b2Shape* shape = a.circle ? static_cast<const b2Shape*>(&a.circleShape)
                                                : static_cast<const b2Shape*>(&a.polygonShape);
                b2AABB box;
                shape->ComputeAABB(&box, a.now, 0);
                // A solid is tested at both ends of its step, so its query must cover both. A
                // circle of radius 0.5 going from x = 0 to x = 3 asks for -0.5 to 3.5, before the
                // margin.
                if (!a.sensor) {
                    b2AABB old;
                    shape->ComputeAABB(&old, a.before, 0);
                    box.Combine(old);
                }
                engine::SpatialGrid::Box q{{box.lowerBound.x - kMargin, box.lowerBound.y - kMargin},
                                           {box.upperBound.x + kMargin, box.upperBound.y + kMargin}};
                for (engine::SpatialGrid::Id id : grid.Query(q)) {
                    const Entry& e = entries[grid.ValueOf(id)];
                    if (e.facts.family != a.family || e.facts.group == a.group) continue;
                    bool touch = a.sensor ? b2TestOverlap(shape, 0, e.shape.shape, 0, a.now, e.shape.xf)
                                          : engine::ShapeContact::ManifoldTouches(
                                                shape, a.before, e.shape.shape, e.shape.xf) ||
                                                engine::ShapeContact::DeepEnoughForImpact(
                                                    shape, a.now, e.shape.shape, e.shape.xf);
                    // The key depends on the order of the pair: asker 1 with crowd collider 2
                    // gives 1000001, asker 2 with crowd collider 1 gives 2000007.
                    if (touch) now.push_back(a.collider * 1000003u ^ e.facts.collider);
                }
            }
            // Enters: touching now and not before; exits: the reverse.
            std::unordered_set<uint64_t> next(now.begin(), now.end());
            for (uint64_t k : next)
                if (!touching.count(k)) ++events;
            for (uint64_t k : touching)
                if (!next.count(k)) ++events;
            touching.swap(next);
        };
        if (steps_.empty()) return 0;
        play(steps_[0]);  // sets the crowd up, untimed
        auto start = std::chrono::steady_clock::now();
        for (size_t i = 1; i < steps_.size(); ++i) play(steps_[i]);
        times.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        lastEvents_ = events;
        lastCrowd_ = entries.size();
    }
    std::sort(times.begin(), times.end());
    // Three runs give the middle time, an even number the upper of the two middle ones.
    return times[times.size() / 2];
}
