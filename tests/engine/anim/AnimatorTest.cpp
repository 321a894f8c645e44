#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60;

// A character's animator: idle bobs, "run" wobbles, "hit" squashes for 0.2 s then goes back to idle.
Animator* MakeCharacter(GameObject* go) {
    Animator* a = go->AddComponent<Animator>();
    a->AddState("idle", Animator::Bob(0.1f, 1.f));
    a->AddState("run", Animator::Wobble(10, 0.05f, 0.4f));
    a->AddState("hit", Animator::Squash(0.3f, 0.2f), 0.2f, "idle");
    a->AddTransition("*", "hit", "hit");
    a->AddTransition("idle", "run", "run");
    a->AddTransition("run", "stop", "idle");
    return a;
}

}  // namespace

TEST(Animator, TriggersSwitchStatesByTheTable) {
    Engine e;
    GameObject* go = GameObject::Create("Character");
    Animator* a = MakeCharacter(go);
    EXPECT_EQ(a->currentState(), "idle");

    a->SetTrigger("stop");  // no transition from idle: it stays set
    a->SetTrigger("run");
    e.Step(kDt);
    EXPECT_EQ(a->currentState(), "run");
    EXPECT_FALSE(a->IsTriggerSet("run"));  // used up
    EXPECT_TRUE(a->IsTriggerSet("stop"));
    e.Step(kDt);
    EXPECT_EQ(a->currentState(), "idle");  // the waiting trigger fires from run

    a->SetTrigger("hit");
    e.Step(kDt);
    EXPECT_EQ(a->currentState(), "hit");
    for (int i = 0; i < 13; ++i) e.Step(kDt);
    EXPECT_EQ(a->currentState(), "idle");  // the hit state's time is up

    a->SetTrigger("run");
    a->ResetTrigger("run");
    e.Step(kDt);
    EXPECT_EQ(a->currentState(), "idle");

    EXPECT_EQ(a->triggerHistory(), (std::vector<std::string>{"stop", "run", "hit", "run"}));
    a->ClearTriggerHistory();
    EXPECT_TRUE(a->triggerHistory().empty());
}

TEST(Animator, ParametersKeepTheirValues) {
    Engine e;
    Animator* a = GameObject::Create("A")->AddComponent<Animator>();
    a->SetInteger("emotion", 3);
    a->SetBool("running", true);
    a->SetFloat("speed", 1.5f);
    EXPECT_EQ(a->GetInteger("emotion"), 3);
    EXPECT_TRUE(a->GetBool("running"));
    EXPECT_EQ(a->GetFloat("speed"), 1.5f);
    EXPECT_EQ(a->GetInteger("missing"), 0);
    EXPECT_FALSE(a->GetBool("missing"));
}

TEST(Animator, MotionSitsOnTopOfTheTransformAndComesOffWhenDisabled) {
    Engine e;
    GameObject* go = GameObject::Create("Character");
    go->transform().SetLocalPosition({1, 2, 0});
    Animator* a = MakeCharacter(go);

    // The idle bob lifts the object and brings it back, around its own position.
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        e.Step(kDt);
        highest = std::max(highest, go->transform().localPosition().y - 2);
        ASSERT_EQ(go->transform().localPosition().x, 1);
    }
    EXPECT_NEAR(highest, 0.1f, 0.005f);

    // Moved by game code mid-animation: the pose follows the new position instead of fighting it.
    go->transform().SetLocalPosition({5, 5, 0});
    for (int i = 0; i < 30; ++i) e.Step(kDt);
    EXPECT_NEAR(go->transform().localPosition().x, 5, 1e-5f);
    EXPECT_GE(go->transform().localPosition().y, 5.f - 1e-5f);
    EXPECT_LE(go->transform().localPosition().y, 5.1f + 1e-5f);

    // The hit squash widens and flattens the scale, then it returns to normal.
    a->SetTrigger("hit");
    for (int i = 0; i < 7; ++i) e.Step(kDt);
    EXPECT_GT(go->transform().localScale().x, 1.2f);
    EXPECT_LT(go->transform().localScale().y, 0.8f);
    for (int i = 0; i < 10; ++i) e.Step(kDt);
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-5f);

    // Run wobble tilts about z; disabling the animator takes the pose off.
    a->SetTrigger("run");
    for (int i = 0; i < 6; ++i) e.Step(kDt);
    EXPECT_GT(std::fabs(go->transform().localEulerAngles().z), 5);
    a->SetEnabled(false);
    EXPECT_EQ(go->transform().localEulerAngles(), Vec3(0, 0, 0));
    EXPECT_NEAR(go->transform().localPosition().y, 5, 1e-5f);
    e.Step(kDt);
    EXPECT_EQ(go->transform().localEulerAngles(), Vec3(0, 0, 0));
}

TEST(Animator, PoseGoesOnTopOfATweenedValue) {
    Engine e;
    GameObject* go = GameObject::Create("Label");
    Animator* a = go->AddComponent<Animator>();
    a->AddState("still");
    a->AddState("Initialize", Animator::Pulse(0.5f, 1.f));
    a->AddTransition("*", "Initialize", "Initialize");
    Tweens::Scale(go->transform(), 2.f, 1).SetEase(Ease::Linear);
    a->SetTrigger("Initialize");
    for (int i = 0; i < 30; ++i) e.Step(kDt);
    // Tweened to about 1.5, pulsed by about 1.5 on top.
    EXPECT_NEAR(go->transform().localScale().x, 1.5f * 1.5f, 0.05f);
    for (int i = 0; i < 31; ++i) e.Step(kDt);
    EXPECT_NEAR(go->transform().localScale().x, 2, 1e-4f);
}
