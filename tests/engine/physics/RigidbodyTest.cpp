#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Log.h"

using namespace engine;

// A velocity moves the body by v * t over the fixed steps that ran, writes the position back to the
// transform, and moves nothing while time is stopped (no fixed step runs).
TEST(PhysicsRigidbody, VelocityMovesByFixedStepsAndNotAtTimeScaleZero) {
    Engine e;
    GameObject* go = GameObject::Create("Missile");
    go->transform().SetPosition(Vec3{1, 2, 5});
    auto* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<CircleCollider>()->isTrigger = true;
    rb->SetVelocity(Vec2{3, -1});
    for (int i = 0; i < 60; ++i) e.Step(1.f / 60);  // one second: 50 fixed steps
    Vec3 p = go->transform().position();
    EXPECT_NEAR(p.x, 1 + 3.f, 1e-3f);
    EXPECT_NEAR(p.y, 2 - 1.f, 1e-3f);
    EXPECT_EQ(p.z, 5.f);  // depth is kept
    EXPECT_EQ(rb->velocity(), (Vec2{3, -1}));

    Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) e.Step(1.f / 60);
    EXPECT_EQ(go->transform().position(), p);
    Time::SetTimeScale(1);
    Time::HoldStop("pause");
    for (int i = 0; i < 30; ++i) e.Step(1.f / 60);
    EXPECT_EQ(go->transform().position(), p);
    Time::ReleaseStop("pause");

    // Half speed: half the distance in the same real time.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) e.Step(1.f / 60);
    EXPECT_NEAR(go->transform().position().x, p.x + 1.5f, 1e-3f);
}

// Values set while inactive are kept for when the body exists; moving the transform teleports the body.
TEST(PhysicsRigidbody, SettingsBeforeActivationAndTeleport) {
    Engine e;
    GameObject* go = GameObject::Create("Player");
    go->SetActive(false);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetVelocity(Vec3{2, 0, 7});
    rb->SetMass(3);
    EXPECT_EQ(rb->velocity(), (Vec2{2, 0}));
    go->transform().SetPosition(Vec3{10, 0, 0});
    go->SetActive(true);
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_NEAR(go->transform().position().x, 12, 1e-3f);

    go->transform().SetPosition(Vec3{-4, 3, 0});
    e.Step(0.02f);
    EXPECT_NEAR(go->transform().position().x, -4 + 0.04f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 3, 1e-4f);

    rb->SetMass(-1);  // refused, logged
    EXPECT_EQ(rb->mass(), 3.f);
}

// Angular velocity turns the transform unless the rotation is frozen.
TEST(PhysicsRigidbody, AngularVelocityAndFreezeRotation) {
    Engine e;
    GameObject* go = GameObject::Create("Spinner");
    auto* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<BoxCollider>();
    rb->SetAngularVelocity(90);
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_NEAR(go->transform().rotationZ(), 90, 0.05f);
    EXPECT_NEAR(rb->angularVelocity(), 90, 0.01f);

    rb->SetFreezeRotation(true);
    rb->SetAngularVelocity(90);
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_NEAR(go->transform().rotationZ(), 90, 0.05f);
}

// A kinematic body keeps its velocity through a dynamic body and pushes it aside; it passes through a lone
// solid, which it cannot push.
TEST(PhysicsRigidbody, KinematicPushesAndIsNotPushed) {
    Engine e;
    GameObject* k = GameObject::Create("Kinematic");
    auto* krb = k->AddComponent<Rigidbody>();
    krb->SetKinematic(true);
    k->AddComponent<CircleCollider>();
    krb->SetVelocity(Vec2{4, 0});
    GameObject* d = GameObject::Create("Dynamic");
    d->transform().SetPosition(Vec3{2, 0.2f, 0});
    d->AddComponent<Rigidbody>();
    d->AddComponent<CircleCollider>();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(Vec3{0, -3, 0});
    wall->AddComponent<BoxCollider>();
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_NEAR(k->transform().position().x, 4, 1e-3f);
    EXPECT_EQ(krb->velocity(), (Vec2{4, 0}));
    EXPECT_GT(Vec2::Distance(d->transform().position().xy(), Vec2{2, 0.2f}), 0.3f);

    krb->SetVelocity(Vec2{0, -3});
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_NEAR(k->transform().position().y, -3, 1e-3f);
    EXPECT_EQ(wall->transform().position(), (Vec3{0, -3, 0}));
}

// A transform moved to a non-finite place is refused with a clear error instead of breaking the world;
// the body follows again once the transform is sound.
TEST(PhysicsRigidbody, NonFiniteTransformIsRefused) {
    Engine e;
    engine::Log::ClearLines();
    float nan = std::nanf("");
    GameObject* go = GameObject::Create("Lost");
    go->AddComponent<Rigidbody>();
    go->AddComponent<CircleCollider>();
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<CircleCollider>()->isTrigger = true;
    e.Step(0.02f);
    go->transform().SetPosition(Vec3{nan, 0, 0});
    zone->transform().SetPosition(Vec3{0, nan, 0});
    for (int i = 0; i < 3; ++i) e.Step(0.02f);
    EXPECT_TRUE(engine::Log::Contains("non-finite transform of Lost"));
    EXPECT_TRUE(engine::Log::Contains("non-finite transform of Zone"));
    go->transform().SetPosition(Vec3{5, 0, 0});
    e.Step(0.02f);
    EXPECT_NEAR(go->transform().position().x, 5, 1e-4f);
}
