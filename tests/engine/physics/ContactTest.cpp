#include <gtest/gtest.h>

#include <functional>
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

// Writes every contact hook it gets as "<hook>:<other object's name>".
class Recorder : public Component {
public:
    std::vector<std::string> log;
    void OnTriggerEnter(Collider* o) override { log.push_back("enter:" + o->name()); }
    void OnTriggerExit(Collider* o) override { log.push_back("exit:" + o->name()); }
    void OnCollisionEnter(Collider* o) override { log.push_back("collide:" + o->name()); }
    void OnTriggerEnter2D(Collider* o) override { log.push_back("enter2d:" + o->name()); }
    void OnTriggerExit2D(Collider* o) override { log.push_back("exit2d:" + o->name()); }
    void OnCollisionEnter2D(Collider* o) override { log.push_back("collide2d:" + o->name()); }
};

using Log = std::vector<std::string>;

enum class Body { None, Dynamic, Kinematic };

struct Thing {
    GameObject* go;
    Recorder* rec;
    Collider* col;
};

Thing Make(const std::string& name, Vec2 pos, bool trigger, Body body = Body::None, float radius = 0.5f,
           ContactFamily family = ContactFamily::Physics3D) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    if (body != Body::None) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetKinematic(body == Body::Kinematic);
    }
    auto* c = go->AddComponent<CircleCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    c->family = family;
    return {go, go->AddComponent<Recorder>(), c};
}

void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Step(0.02f);
}

}  // namespace

// A trigger meets a solid or another trigger whatever carries them: a dynamic or kinematic rigidbody, or
// no rigidbody at all on either side. Each side hears of the other once on entering and once on leaving.
TEST(PhysicsContacts, TriggerEnterAndExitWithAndWithoutRigidbodies) {
    struct Case {
        const char* what;
        bool aTrigger;
        Body aBody;
        bool bTrigger;
        Body bBody;
    };
    const Case cases[] = {
        {"trigger vs dynamic solid", true, Body::None, false, Body::Dynamic},
        {"trigger vs solid, no rigidbodies", true, Body::None, false, Body::None},
        {"two triggers, no rigidbodies", true, Body::None, true, Body::None},
        {"kinematic trigger vs lone solid", true, Body::Kinematic, false, Body::None},
        {"dynamic solid vs kinematic trigger", false, Body::Dynamic, true, Body::Kinematic},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine e;
        Thing a = Make("A", {0, 0}, k.aTrigger, k.aBody);
        Thing b = Make("B", {5, 0}, k.bTrigger, k.bBody);
        Frames(e, 3);
        EXPECT_TRUE(a.rec->log.empty());

        b.go->transform().SetPosition(Vec3{0.6f, 0, 0});
        Frames(e, 3);
        EXPECT_EQ(a.rec->log, (Log{"enter:B"}));
        EXPECT_EQ(b.rec->log, (Log{"enter:A"}));
        EXPECT_FLOAT_EQ(b.go->transform().position().x, 0.6f);  // a trigger never pushes

        b.go->transform().SetPosition(Vec3{3, 0, 0});
        Frames(e, 3);
        EXPECT_EQ(a.rec->log, (Log{"enter:B", "exit:B"}));
        EXPECT_EQ(b.rec->log, (Log{"enter:A", "exit:A"}));
    }
}

// Two solids report a collision begin once per new touch, and Box2D keeps them apart: a dynamic body
// stops at a lone (static) solid and pushes another dynamic body.
TEST(PhysicsContacts, SolidsCollideOnceAndPush) {
    {
        Engine e;
        GameObject* wallGo = GameObject::Create("Wall");
        wallGo->transform().SetPosition(Vec3{3, 0, 0});
        wallGo->AddComponent<BoxCollider>()->size = {1, 4};
        auto* wallRec = wallGo->AddComponent<Recorder>();
        Thing ball = Make("Ball", {0, 0}, false, Body::Dynamic);
        auto* rb = ball.go->GetComponent<Rigidbody>();
        rb->SetVelocity(Vec2{5, 0});

        Frames(e, 60);
        EXPECT_EQ(ball.rec->log, (Log{"collide:Wall"}));
        EXPECT_EQ(wallRec->log, (Log{"collide:Ball"}));
        EXPECT_LT(ball.go->transform().position().x, 2.05f);  // 3 - 0.5 (half the wall) - 0.5 (radius)
        EXPECT_GT(ball.go->transform().position().x, 1.9f);
        EXPECT_FLOAT_EQ(wallGo->transform().position().x, 3.f);

        // Leave and come back: a second, new collision.
        ball.go->transform().SetPosition(Vec3{0, 0, 0});
        rb->SetVelocity(Vec2{0, 0});
        Frames(e, 3);
        rb->SetVelocity(Vec2{5, 0});
        Frames(e, 60);
        EXPECT_EQ(ball.rec->log, (Log{"collide:Wall", "collide:Wall"}));
    }
    {
        // A dynamic body pushes another out of its way.
        Engine e;
        Thing pusher = Make("Pusher", {0, 0}, false, Body::Dynamic);
        Thing pushed = Make("Pushed", {2, 0}, false, Body::Dynamic);
        pusher.go->GetComponent<Rigidbody>()->SetVelocity(Vec2{4, 0});
        Frames(e, 30);
        EXPECT_EQ(pushed.rec->log, (Log{"collide:Pusher"}));
        EXPECT_GT(pushed.go->transform().position().x, 2.2f);
    }
}

// The "3-D" and "2-D" families never meet; within the 2-D family the 2D hooks are called.
TEST(PhysicsContacts, FamiliesNeverMeet) {
    Engine e;
    Thing a3 = Make("A3", {0, 0}, true, Body::None, 0.5f, ContactFamily::Physics3D);
    Thing b2 = Make("B2", {0.2f, 0}, false, Body::Dynamic, 0.5f, ContactFamily::Physics2D);
    Thing c2 = Make("C2", {-0.2f, 0}, true, Body::None, 0.5f, ContactFamily::Physics2D);
    Frames(e, 3);
    EXPECT_TRUE(a3.rec->log.empty());
    EXPECT_EQ(b2.rec->log, (Log{"enter2d:C2"}));
    EXPECT_EQ(c2.rec->log, (Log{"enter2d:B2"}));
    c2.go->transform().SetPosition(Vec3{-5, 0, 0});
    Frames(e, 3);
    EXPECT_EQ(b2.rec->log, (Log{"enter2d:C2", "exit2d:C2"}));
}

// Colliders moved by one rigidbody (on its object or a child) never meet each other, and a child's solid
// collider is part of the parent's body.
TEST(PhysicsContacts, CollidersOfOneRigidbodyIgnoreEachOther) {
    Engine e;
    Thing player = Make("Player", {0, 0}, false, Body::Dynamic);
    GameObject* detector = GameObject::Create("Detector", &player.go->transform());
    detector->AddComponent<CircleCollider>()->isTrigger = true;
    auto* detRec = detector->AddComponent<Recorder>();
    GameObject* shield = GameObject::Create("Shield", &player.go->transform());
    shield->transform().SetLocalPosition(Vec3{1, 0, 0});
    shield->AddComponent<CircleCollider>()->radius = 0.3f;
    Thing zone = Make("Zone", {4, 0}, true);
    Frames(e, 3);
    EXPECT_TRUE(player.rec->log.empty());
    EXPECT_TRUE(detRec->log.empty());

    // The body carries the shield along; the shield's own object hears of the zone, not the player's.
    player.go->GetComponent<Rigidbody>()->SetVelocity(Vec2{2.5f, 0});
    Frames(e, 50);  // one second: the player is at 2.5, the shield at 3.5
    EXPECT_NEAR(shield->transform().position().x, 3.5f, 0.01f);
    EXPECT_EQ(zone.rec->log, (Log{"enter:Shield"}));
}

// An inactive object has no contacts; switching it off or destroying it sends no exit; coming back still
// touching is a new enter.
TEST(PhysicsContacts, NoExitOnDeactivateOrDestroyAndReenter) {
    Engine e;
    Thing zone = Make("Zone", {0, 0}, true);
    Thing mover = Make("Mover", {0.5f, 0}, false, Body::Dynamic);
    Frames(e, 2);
    ASSERT_EQ(zone.rec->log, (Log{"enter:Mover"}));

    mover.go->SetActive(false);
    Frames(e, 3);
    EXPECT_EQ(zone.rec->log, (Log{"enter:Mover"}));
    mover.go->SetActive(true);
    Frames(e, 2);
    EXPECT_EQ(zone.rec->log, (Log{"enter:Mover", "enter:Mover"}));

    // Switching the collider itself off is the same as switching the object off.
    mover.col->SetEnabled(false);
    Frames(e, 2);
    mover.col->SetEnabled(true);
    Frames(e, 2);
    EXPECT_EQ(zone.rec->log, (Log{"enter:Mover", "enter:Mover", "enter:Mover"}));

    // Created inactive on top of the zone: nothing until it is switched on.
    GameObject* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<CircleCollider>();
    Frames(e, 3);
    EXPECT_EQ(zone.rec->log.size(), 3u);

    Destroy(mover.go);
    Frames(e, 3);
    EXPECT_EQ(zone.rec->log, (Log{"enter:Mover", "enter:Mover", "enter:Mover"}));
    EXPECT_EQ(e.Module<PhysicsWorld>().touchingPairCount(), 0u);
    sleeper->SetActive(true);
    Frames(e, 2);
    EXPECT_EQ(zone.rec->log.back(), "enter:Sleeper");
}

// A shrinking trigger (the fog's map circle) is rebuilt every step without losing its contact, and lets go
// once it no longer reaches the player.
TEST(PhysicsContacts, ScaleChangeRebuildsWithoutLosingContact) {
    Engine e;
    Thing map = Make("Map", {0, 0}, true, Body::None, 1.f);
    map.go->transform().SetLocalScale(Vec3{6, 6, 1});
    Thing player = Make("Player", {4, 0}, false, Body::Dynamic);
    Frames(e, 2);
    ASSERT_EQ(player.rec->log, (Log{"enter:Map"}));

    // From radius 6 down to 3.6: still overlapping the player (its edge is at 3.5).
    for (int i = 0; i < 40; ++i) {
        float s = 6 - 0.06f * static_cast<float>(i + 1);
        map.go->transform().SetLocalScale(Vec3{s, s, 1});
        Frames(e, 1);
    }
    EXPECT_EQ(player.rec->log, (Log{"enter:Map"}));
    map.go->transform().SetLocalScale(Vec3{3, 3, 1});
    Frames(e, 1);
    EXPECT_EQ(player.rec->log, (Log{"enter:Map", "exit:Map"}));
    EXPECT_EQ(map.rec->log, (Log{"enter:Player", "exit:Player"}));

    // A box grows to reach the player, and a collider scaled to nothing touches nothing.
    GameObject* boxGo = GameObject::Create("Box");
    boxGo->AddComponent<BoxCollider>()->isTrigger = true;
    Frames(e, 2);
    EXPECT_EQ(player.rec->log.size(), 2u);
    boxGo->transform().SetLocalScale(Vec3{8, 1, 1});
    Frames(e, 2);
    EXPECT_EQ(player.rec->log.back(), "enter:Box");
    boxGo->transform().SetLocalScale(Vec3{0, 0, 1});
    Frames(e, 2);
    EXPECT_EQ(player.rec->log.back(), "exit:Box");
}

namespace {
// On entering, destroys the other object at once, or its own object, or switches the other off.
class Wrecker : public Component {
public:
    enum class Mode { DestroyOther, DestroySelf, DeactivateOther } mode = Mode::DestroyOther;
    void OnTriggerEnter(Collider* o) override {
        switch (mode) {
            case Mode::DestroyOther:
                DestroyImmediate(o->gameObject());
                break;
            case Mode::DestroySelf:
                DestroyImmediate(gameObject());
                break;
            case Mode::DeactivateOther:
                o->gameObject()->SetActive(false);
                break;
        }
    }
};
}  // namespace

// A handler that destroys or switches off either side stops the rest of that contact's calls, without a
// crash (the sanitizer run catches a use after free).
TEST(PhysicsContacts, DestroyDuringHandler) {
    for (auto mode :
         {Wrecker::Mode::DestroyOther, Wrecker::Mode::DestroySelf, Wrecker::Mode::DeactivateOther}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Engine e;
        Thing thorn = Make("Thorn", {0, 0}, true);
        thorn.go->AddComponent<Wrecker>()->mode = mode;
        Ref<Recorder> after = thorn.go->AddComponent<Recorder>();  // after the wrecker on the same object
        Thing m1 = Make("M1", {0.3f, 0}, false);
        Thing m2 = Make("M2", {-0.3f, 0}, false, Body::Dynamic);
        Ref<GameObject> r1(m1.go), r2(m2.go), rt(thorn.go);
        Frames(e, 3);
        // The wrecker's later neighbour never hears of a contact whose other side went away.
        if (after) {
            EXPECT_TRUE(after->log.empty());
        }
        switch (mode) {
            case Wrecker::Mode::DestroyOther:
                EXPECT_FALSE(r1);
                EXPECT_FALSE(r2);
                EXPECT_EQ(thorn.rec->log.size(), 2u);  // before the wrecker: it heard both
                break;
            case Wrecker::Mode::DestroySelf:
                EXPECT_FALSE(rt);
                EXPECT_TRUE(r1 && r2);
                break;
            case Wrecker::Mode::DeactivateOther:
                EXPECT_FALSE(m1.go->activeInHierarchy());
                EXPECT_FALSE(m2.go->activeInHierarchy());
                EXPECT_EQ(e.Module<PhysicsWorld>().touchingPairCount(), 0u);
                m1.go->SetActive(true);
                Frames(e, 2);
                EXPECT_EQ(thorn.rec->log.back(), "enter:M1");
                break;
        }
    }
}

namespace {

// A probe: a trigger circle of radius 0.5 on a child object of "Holder", 5 units from a lone solid
// "Post" of radius 0.5. Each case moves the probe onto the post and away again in its own way; the
// physics must see every way a collider's place or size can change.
struct FollowCase {
    const char* name;
    std::function<void(GameObject* holder, GameObject* probe, CircleCollider* c)> reach;
    std::function<void(GameObject* holder, GameObject* probe, CircleCollider* c)> leave;
};

void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.name;
}

class ColliderFollows : public testing::TestWithParam<FollowCase> {};

}  // namespace

TEST_P(ColliderFollows, ItsTransformItsParentsItsRigidbodyAndItsSettings) {
    const FollowCase& k = GetParam();
    Engine e;
    Thing post = Make("Post", {5, 0}, false, Body::None);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* probe = GameObject::Create("Probe", &holder->transform());
    auto* c = probe->AddComponent<CircleCollider>();
    c->isTrigger = true;
    Frames(e, 3);  // settled: colliders that did not change are not looked at again
    EXPECT_TRUE(post.rec->log.empty());
    k.reach(holder, probe, c);
    Frames(e, 4);
    EXPECT_EQ(post.rec->log, (Log{"enter:Probe"}));
    k.leave(holder, probe, c);
    Frames(e, 4);
    EXPECT_EQ(post.rec->log, (Log{"enter:Probe", "exit:Probe"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ColliderFollows,
    testing::Values(
        FollowCase{
            "ItsOwnTransform",
            [](GameObject*, GameObject* p, CircleCollider*) {
                p->transform().SetPosition(Vec3{4.5f, 0, 0});
            },
            [](GameObject*, GameObject* p, CircleCollider*) { p->transform().SetLocalPosition(Vec3{}); }},
        FollowCase{"ItsParentsTransform",
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       h->transform().SetPosition(Vec3{4.5f, 0, 0});
                   },
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       h->transform().SetPosition(Vec3{-3, 0, 0});
                   }},
        FollowCase{"ARigidbodyCarryingItsParent",
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       auto* rb = h->AddComponent<Rigidbody>();
                       rb->SetKinematic(true);
                       rb->SetVelocity(Vec2{70, 0});  // 1.4 units a step: on the post at steps 3 and 4
                   },
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       h->GetComponent<Rigidbody>()->SetVelocity(Vec2{-150, 0});
                   }},
        FollowCase{"ARigidbodyThenATeleport",
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       auto* rb = h->AddComponent<Rigidbody>();
                       rb->SetKinematic(true);
                       rb->SetVelocity(Vec2{70, 0});
                   },
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       h->GetComponent<Rigidbody>()->SetVelocity(Vec2{});
                       h->transform().SetPosition(Vec3{-20, 0, 0});
                   }},
        FollowCase{"ItsParentsScale",
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       h->transform().SetLocalScale(Vec3{10, 10, 1});
                   },
                   [](GameObject* h, GameObject*, CircleCollider*) {
                       h->transform().SetLocalScale(Vec3{1, 1, 1});
                   }},
        FollowCase{
            "ItsParentsTurn",
            [](GameObject* h, GameObject* p, CircleCollider*) {
                p->transform().SetLocalPosition(Vec3{0, 4.5f, 0});  // above the holder, away from the post
                h->transform().SetPosition(Vec3{0.1f, 0, 0});       // (moved a little: a fresh stamp)
                h->transform().SetLocalEulerAngles(Vec3{0, 0, -90});
            },
            [](GameObject* h, GameObject*, CircleCollider*) { h->transform().SetLocalEulerAngles(Vec3{}); }},
        FollowCase{"ItsRadiusAndOffset",
                   [](GameObject*, GameObject*, CircleCollider* c) { c->radius = 4.6f; },
                   [](GameObject*, GameObject*, CircleCollider* c) {
                       c->radius = 0.5f;
                       c->offset = {0, 0};
                   }},
        FollowCase{"ItsOffset",
                   [](GameObject*, GameObject*, CircleCollider* c) {
                       c->offset = {4.5f, 0};
                   },
                   [](GameObject*, GameObject*, CircleCollider* c) {
                       c->offset = {0, 3};
                   }}),
    [](const testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

// A trigger that its rigidbody carries off a post within one step leaves it in that very step: the
// overlap is judged where the step left the bodies, not where it found them.
TEST(PhysicsContacts, ATriggerCarriedAwayLeavesInTheSameStep) {
    Engine e;
    Thing post = Make("Post", {0.5f, 0}, false, Body::None);
    Thing probe = Make("Probe", {0, 0}, true, Body::Kinematic);
    Frames(e, 2);
    ASSERT_EQ(post.rec->log, (Log{"enter:Probe"}));
    probe.go->GetComponent<Rigidbody>()->SetVelocity(Vec2{100, 0});  // 2 units in one step
    Frames(e, 1);
    EXPECT_EQ(post.rec->log, (Log{"enter:Probe", "exit:Probe"}));
    EXPECT_EQ(probe.rec->log, (Log{"enter:Post", "exit:Post"}));
}
