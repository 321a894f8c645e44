// Crowd colliders: kept out of Box2D in the world's spatial grid, they must hear of the same contacts at
// the same steps as the lone solids they stand for. Each case runs twice, once with the targets in Box2D
// and once in the crowd, and compares what both sides heard, step by step. Targets stand still or walk
// (moved by hand before each step, as the monsters' walkers move them). (A crowd collider pushes
// nothing, so a walking solid is given one target: Box2D would turn it aside from the next.)
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "<step>:<hook>:<other object's name>" into a log shared by the whole scene.
class StepRecorder : public Component {
public:
    Log* log = nullptr;
    const int* step = nullptr;
    void Note(const char* hook, Collider* o) {
        log->push_back(std::to_string(*step) + ":" + name() + ":" + hook + ":" + o->name());
    }
    void OnTriggerEnter(Collider* o) override { Note("enter", o); }
    void OnTriggerExit(Collider* o) override { Note("exit", o); }
    void OnCollisionEnter(Collider* o) override { Note("collide", o); }
    void OnTriggerEnter2D(Collider* o) override { Note("enter2d", o); }
    void OnTriggerExit2D(Collider* o) override { Note("exit2d", o); }
    void OnCollisionEnter2D(Collider* o) override { Note("collide2d", o); }
};

enum class Mover {
    TriggerMovedByHand,  // a trigger without a rigidbody that game code moves before each step
    KinematicTrigger,    // a trigger on a kinematic body with a velocity (a missile)
    DynamicSolid,        // a solid on a dynamic body with a velocity (the player)
    DynamicTrigger,      // a trigger on a dynamic body
};

struct Target {
    Vec2 at;
    float radius;  // a circle, or a box of `size` when radius is 0
    Vec2 size{};
    Vec2 walk{};  // a walking monster: moved by hand before each step, units per second
};

struct CrowdCase {
    const char* name;
    Mover mover;
    float moverRadius;
    Vec2 from, velocity;
    std::vector<Target> targets;
    int steps;
    bool expectEvents;
};
void PrintTo(const CrowdCase& c, std::ostream* os) {
    *os << c.name;
}

Log RunScene(const CrowdCase& c, bool crowd) {
    Log log;
    int step = 0;
    {
        Engine e;
        std::vector<GameObject*> targets;
        int n = 0;
        for (const Target& t : c.targets) {
            GameObject* go = GameObject::Create("T" + std::to_string(n++));
            go->transform().SetPosition(t.at);
            Collider* col = nullptr;
            if (t.radius > 0) {
                auto* circle = go->AddComponent<CircleCollider>();
                circle->radius = t.radius;
                col = circle;
            } else {
                auto* box = go->AddComponent<BoxCollider>();
                box->size = t.size;
                col = box;
            }
            col->crowd = crowd;
            auto* rec = go->AddComponent<StepRecorder>();
            rec->log = &log;
            rec->step = &step;
            targets.push_back(go);
        }
        GameObject* mover = GameObject::Create("M");
        mover->transform().SetPosition(c.from);
        Rigidbody* rb = nullptr;
        if (c.mover != Mover::TriggerMovedByHand) {
            rb = mover->AddComponent<Rigidbody>();
            rb->SetKinematic(c.mover == Mover::KinematicTrigger);
            rb->SetFreezeRotation(true);
            rb->SetVelocity(c.velocity);
        }
        auto* shape = mover->AddComponent<CircleCollider>();
        shape->radius = c.moverRadius;
        shape->isTrigger = c.mover != Mover::DynamicSolid;
        auto* rec = mover->AddComponent<StepRecorder>();
        rec->log = &log;
        rec->step = &step;
        Vec2 p = c.from;
        for (step = 1; step <= c.steps; ++step) {
            if (c.mover == Mover::TriggerMovedByHand) {
                p += c.velocity * 0.02f;
                mover->transform().SetPosition(p);
            }
            for (size_t i = 0; i < c.targets.size(); ++i)
                if (!(c.targets[i].walk == Vec2{}))
                    targets[i]->transform().SetPosition(c.targets[i].at + c.targets[i].walk * (0.02f * step));
            e.Step(0.02f);
        }
        size_t filed = crowd ? targets.size() : 0;
        EXPECT_EQ(e.Module<PhysicsWorld>().crowdCount(), filed);
    }
    return log;
}

class CrowdMatchesBox2D : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(CrowdMatchesBox2D, SameEventsAtTheSameSteps) {
    const CrowdCase& c = GetParam();
    Log box2d = RunScene(c, false);
    Log crowd = RunScene(c, true);
    // Within one step the order of the pairs, and of the two sides of a pair, is Box2D's own.
    std::sort(box2d.begin(), box2d.end());
    std::sort(crowd.begin(), crowd.end());
    EXPECT_EQ(crowd, box2d);
    EXPECT_EQ(!box2d.empty(), c.expectEvents) << "the case does not test what it says";
}

// The spatial grid's cells are 2 units wide, so targets sit on and around 0, 2 and -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdMatchesBox2D,
    ::testing::Values(
        CrowdCase{"hand_moved_trigger_through_a_row_across_cell_borders",
                  Mover::TriggerMovedByHand,
                  0.2f,
                  {-5, 0.1f},
                  {6, 0},
                  {{{-2, 0}, 0.3f}, {{-0.01f, 0.4f}, 0.35f}, {{2, -0.3f}, 0.4f}, {{4.05f, 0}, 0.3f}},
                  120,
                  true},
        CrowdCase{"hand_moved_trigger_grazing_circles",
                  Mover::TriggerMovedByHand,
                  0.25f,
                  {-3, 0.55f},
                  {5, 0},
                  {{{-1.99f, 0}, 0.3f}, {{0, 0}, 0.3001f}, {{2.01f, 0}, 0.29f}},
                  80,
                  true},
        CrowdCase{"hand_moved_trigger_near_miss",
                  Mover::TriggerMovedByHand,
                  0.2f,
                  {-3, 0.51f},
                  {5, 0},
                  {{{0, 0}, 0.3f}, {{2, 0}, 0.3f}},
                  80,
                  false},
        CrowdCase{"hand_moved_trigger_diagonal_over_a_cell_corner",
                  Mover::TriggerMovedByHand,
                  0.3f,
                  {-1, -1},
                  {3, 3},
                  {{{2, 2}, 0.2f}, {{1.8f, 2.3f}, 0.2f}, {{0, 0}, 0.0f, {0.5f, 1.5f}}},
                  60,
                  true},
        CrowdCase{"missile_through_a_crowd",
                  Mover::KinematicTrigger,
                  0.18f,
                  {-4, 0.2f},
                  {8, 0},
                  {{{-2, 0}, 0.36f}, {{-1.5f, 0.5f}, 0.36f}, {{0, 0}, 0.36f}, {{2, -0.3f}, 0.6f}},
                  80,
                  true},
        CrowdCase{
            "fast_missile_through_small_targets",
            Mover::KinematicTrigger,
            0.15f,
            {-6, 0},
            {14, 0},
            {{{-2, 0.2f}, 0.3f}, {{0, -0.25f}, 0.3f}, {{2.0f, 0.3f}, 0.3f}, {{4, 0}, 0.0f, {0.4f, 0.4f}}},
            60,
            true},
        CrowdCase{"dynamic_trigger_through_a_box",
                  Mover::DynamicTrigger,
                  0.4f,
                  {-3, 1.9f},
                  {4, 0},
                  {{{0, 2}, 0.0f, {1, 0.5f}}, {{2, 2.05f}, 0.45f}},
                  80,
                  true},
        CrowdCase{"walker_into_a_circle",
                  Mover::DynamicSolid,
                  0.4f,
                  {-2, 0},
                  {3.5f, 0},
                  {{{0, 0}, 0.36f}},
                  60,
                  true},
        CrowdCase{"walker_grazing_a_circle_on_a_border",
                  Mover::DynamicSolid,
                  0.4f,
                  {0, 0.75f},
                  {3.5f, 0},
                  {{{2, 0}, 0.36f}},
                  80,
                  true},
        CrowdCase{"walker_just_missing",
                  Mover::DynamicSolid,
                  0.4f,
                  {-2, 0.77f},
                  {3.5f, 0},
                  {{{0, 0}, 0.36f}},
                  80,
                  false},
        CrowdCase{"walker_into_a_box",
                  Mover::DynamicSolid,
                  0.4f,
                  {-2, 2.0f},
                  {3, 0},
                  {{{0, 2}, 0.0f, {0.8f, 0.8f}}},
                  60,
                  true},
        CrowdCase{
            "fast_walker_diagonal", Mover::DynamicSolid, 0.4f, {-3, -3}, {6, 6}, {{{0, 0}, 0.5f}}, 60, true},
        // Walking monsters, moved by their walkers before each step as in a battle, over cell borders.
        CrowdCase{"monsters_walk_through_a_still_zone",
                  Mover::TriggerMovedByHand,
                  0.8f,
                  {0.1f, 0.1f},
                  {0, 0},
                  {{{-3, 0.3f}, 0.3f, {}, {3, 0}},
                   {{0.2f, 3}, 0.35f, {}, {0, -2.5f}},
                   {{3.5f, -0.6f}, 0.0f, {0.5f, 0.5f}, {-2.8f, 0.4f}},
                   {{-2.1f, -2.1f}, 0.3f, {}, {2, 2}}},
                  150,
                  true},
        CrowdCase{"monsters_walk_into_the_missiles_way",
                  Mover::KinematicTrigger,
                  0.18f,
                  {-5, 0},
                  {9, 0},
                  {{{-1, 2}, 0.36f, {}, {0, -3}},
                   {{1.9f, -1.5f}, 0.36f, {}, {0.5f, 2}},
                   {{4, 0.4f}, 0.3f, {}, {-2, 0}}},
                  90,
                  true},
        CrowdCase{"monster_walks_past_a_missile_just_missing",
                  Mover::KinematicTrigger,
                  0.18f,
                  {-4, 0},
                  {8, 0},
                  {{{0, 1.8f}, 0.3f, {}, {0, -1.5f}}},
                  50,
                  false},
        CrowdCase{"monster_walks_into_the_player",
                  Mover::DynamicSolid,
                  0.4f,
                  {0.05f, 0},
                  {0, 0},
                  {{{-2.5f, 0.1f}, 0.36f, {}, {2.5f, 0}}},
                  40,
                  true},
        CrowdCase{"monster_chases_a_walker_across_corners",
                  Mover::DynamicSolid,
                  0.4f,
                  {-3, -3},
                  {2, 2},
                  {{{-4.5f, -4.5f}, 0.36f, {}, {4, 4}}},
                  60,
                  true}),
    [](const ::testing::TestParamInfo<CrowdCase>& info) { return std::string(info.param.name); });

// Crowd colliders meet nothing that a lone solid would not: not each other, not still solids, not
// kinematic solids; and nothing of the other family.
TEST(CrowdContacts, MeetOnlyWhatALoneSolidMeets) {
    Engine e;
    Log log;
    int step = 0;
    auto make = [&](const std::string& name, Vec2 at, bool crowd, bool trigger,
                    ContactFamily family = ContactFamily::Physics3D) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<CircleCollider>();
        c->crowd = crowd;
        c->isTrigger = trigger;
        c->family = family;
        auto* rec = go->AddComponent<StepRecorder>();
        rec->log = &log;
        rec->step = &step;
        return go;
    };
    make("A", {0, 0}, true, false);
    make("B", {0.3f, 0}, true, false);
    make("Rock", {-0.3f, 0}, false, false);
    GameObject* slider = make("Slider", {0, 0.3f}, false, false);
    slider->AddComponent<Rigidbody>()->SetKinematic(true);
    make("Flat", {0, -0.3f}, false, true, ContactFamily::Physics2D);
    for (step = 1; step <= 3; ++step) e.Step(0.02f);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(e.Module<PhysicsWorld>().crowdCount(), 2u);

    // A trigger without a body hears of both crowd colliders (and of the still and kinematic solids).
    make("Zone", {0.1f, 0}, false, true);
    e.Step(0.02f);
    auto has = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) != log.end(); };
    EXPECT_TRUE(has("4:Zone:enter:A"));
    EXPECT_TRUE(has("4:Zone:enter:B"));
    EXPECT_TRUE(has("4:A:enter:Zone"));
    EXPECT_TRUE(has("4:Zone:enter:Rock"));
    EXPECT_FALSE(has("4:Zone:enter:Flat"));
}

// Switching a crowd collider off or destroying it sends no exit, and coming back still touching is a new
// enter; moving it in and out of the crowd while touching keeps the contact; a handler that destroys the
// crowd object stops the other side hearing more of it.
TEST(CrowdContacts, LifecycleAndSwitchingInAndOutOfTheCrowd) {
    Engine e;
    Log log;
    int step = 0;
    GameObject* zone = GameObject::Create("Zone");
    auto* zc = zone->AddComponent<CircleCollider>();
    zc->isTrigger = true;
    auto* zr = zone->AddComponent<StepRecorder>();
    zr->log = &log;
    zr->step = &step;
    GameObject* m = GameObject::Create("M");
    m->transform().SetPosition(Vec3{0.5f, 0, 0});
    auto* mc = m->AddComponent<CircleCollider>();
    mc->crowd = true;
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ++step;
            e.Step(0.02f);
        }
    };
    run(2);
    EXPECT_EQ(log, (Log{"1:Zone:enter:M"}));
    EXPECT_EQ(e.Module<PhysicsWorld>().bodyCount(), 1);  // only the zone's own body

    m->SetActive(false);
    run(2);
    m->SetActive(true);
    run(2);
    EXPECT_EQ(log, (Log{"1:Zone:enter:M", "5:Zone:enter:M"}));

    // Out of the crowd and back while still touching: no new enter, no exit.
    mc->crowd = false;
    run(2);
    EXPECT_EQ(e.Module<PhysicsWorld>().crowdCount(), 0u);
    mc->crowd = true;
    run(2);
    EXPECT_EQ(e.Module<PhysicsWorld>().crowdCount(), 1u);
    EXPECT_EQ(log, (Log{"1:Zone:enter:M", "5:Zone:enter:M"}));

    // Growing out of reach and back: an exit, then an enter.
    m->transform().SetPosition(Vec3{3, 0, 0});
    run(1);
    mc->radius = 3;
    run(1);
    EXPECT_EQ(log, (Log{"1:Zone:enter:M", "5:Zone:enter:M", "11:Zone:exit:M", "12:Zone:enter:M"}));

    Destroy(m);
    run(2);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(e.Module<PhysicsWorld>().crowdCount(), 0u);
}

}  // namespace
