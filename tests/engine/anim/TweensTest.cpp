/*
 * Checks the easing curves and the tweens by advancing an Engine in fixed frames and reading back
 * the values the tweens wrote. Each tween test makes its own Engine, creates targets and tweens,
 * steps through part of a duration to look at the middle, then steps past the end to look at the
 * final value and the callbacks. Mid-flight values are compared with a tolerance, while end values
 * are mostly compared exactly, because a finished tween must land on its end value and not merely
 * near it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60;

// Rounds to the nearest whole frame, since the float division may come out just under the count:
// 0.5 s must give 30 frames, where truncating could give 29.
void StepFor(Engine& e, float seconds, float dt = kDt) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) e.Step(dt);
}

// For results that pass through several float operations, such as world positions, where exact
// equality would be too strict.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Ease, EndsAndMidpointsTable) {
    // `mid` is the curve's value at half time, which tells apart curves that share the ends 0 and
    // 1.
    struct Case {
        Ease ease;
        float mid;
    };
    // The values follow from the curve formulas at 0.5: InCubic is 0.5 cubed, 0.125, and OutCubic
    // is its mirror, 1 - 0.125 = 0.875. The Back and Elastic curves may leave the 0 to 1 range, so
    // OutBack stands above 1 here.
    const Case cases[] = {
        {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},      {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},       {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},       {Ease::OutBounce, 0.765625f}, {Ease::InBounce, 0.234375f},
        {Ease::InOutBounce, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutExpo, 0.96875f},
        {Ease::OutElastic, 1.015625f},
    };
    for (const Case& c : cases) {
        // The enum's number is printed on failure, as the loop would otherwise not say which curve
        // broke.
        EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f) << static_cast<int>(c.ease);
    }
    // In-back dips below its start before it accelerates; progress outside [0, 1] is clamped.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
    // Without clamping, the quadratic would give 0 at progress 2 and -3 at progress -1, so both
    // checks fail if the clamp is lost.
    EXPECT_EQ(EaseValue(Ease::OutQuad, 2), 1);
    EXPECT_EQ(EaseValue(Ease::OutQuad, -1), 0);
}

TEST(Tweens, MovesOverTheDurationWithTheDefaultOutQuad) {
    Engine e;
    GameObject* go = GameObject::Create("Mover");
    bool done = false;
    // No ease is set, so this also pins down the default curve. OutQuad at half time is 0.75,
    // which puts x at 7.5; a linear default would give 5.
    Tween t = Tweens::LocalMove(go->transform(), {10, 0, 0}, 1).OnComplete([&] { done = true; });
    StepFor(e, 0.5f);
    EXPECT_NEAR(go->transform().localPosition().x, 7.5f, 0.01f);
    EXPECT_TRUE(t.IsActive());
    StepFor(e, 0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform().localPosition(), Vec3(10, 0, 0));
    EXPECT_FALSE(t.IsActive());
    // A finished tween must also leave the global list, not just turn inactive.
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST(Tweens, StartValueIsTakenWhenTheDelayEnds) {
    Engine e;
    GameObject* go = GameObject::Create("Mover");
    // The delay comes on top of the duration, so the whole run takes 1.5 s.
    Tweens::LocalMove(go->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    StepFor(e, 0.25f);
    EXPECT_EQ(go->transform().localPosition().x, 0);  // untouched while waiting
    go->transform().SetLocalPosition({4, 0, 0});      // moved by someone else meanwhile
    StepFor(e, 0.25f);
    StepFor(e, 0.5f);
    // 4 + 6 * 0.5 = 7. Had the start been read when the tween was created, the value would be 5.
    // One frame moves x by 0.1, so the tolerance is half a frame.
    EXPECT_NEAR(go->transform().localPosition().x, 7, 0.05f);  // halfway from 4 to 10
    StepFor(e, 0.5f);
    EXPECT_EQ(go->transform().localPosition().x, 10);
}

TEST(Tweens, CompleteJumpsToTheEndAndCallsBackKillStopsSilently) {
    Engine e;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int aDone = 0, bDone = 0;
    Tweens::Scale(a->transform(), 3.f, 1).OnComplete([&] { ++aDone; });
    Tweens::Scale(b->transform(), 3.f, 1).OnComplete([&] { ++bDone; });
    StepFor(e, 0.25f);
    const Vec3 bMid = b->transform().localScale();

    // Complete and Kill return how many tweens they acted on for that target.
    EXPECT_EQ(Tweens::Complete(a->transform()), 1);
    EXPECT_EQ(a->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(Tweens::Kill(b->transform()), 1);
    // Runs well past the original duration, so a killed tween that still moved, or a completed one
    // that called back twice, would show up below.
    StepFor(e, 1);
    EXPECT_EQ(b->transform().localScale(), bMid);
    EXPECT_EQ(bDone, 0);
    EXPECT_EQ(aDone, 1);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));

    // Completing a tween still in its delay takes the start value first, then lands on the end.
    Tweens::LocalMove(a->transform(), {5, 5, 0}, 1).SetDelay(2);
    Tweens::Complete(a->transform());
    EXPECT_EQ(a->transform().localPosition(), Vec3(5, 5, 0));
}

// Destroying a target and deactivating it both end its tween without calling OnComplete, so game
// code cannot count on the callback for an object that went away.
TEST(Tweens, TargetDestroyedOrPooledMidTweenEndsSilently) {
    Engine e;
    GameObject* dying = GameObject::Create("Dying");
    GameObject* pooled = GameObject::Create("Pooled");
    int calls = 0;
    Tweens::LocalMove(dying->transform(), {1, 0, 0}, 1).OnComplete([&] { ++calls; });
    Tween p = Tweens::LocalMove(pooled->transform(), {1, 0, 0}, 1).OnComplete([&] { ++calls; });
    StepFor(e, 0.25f);
    Destroy(dying);
    pooled->SetActive(false);
    const Vec3 held = pooled->transform().localPosition();
    // Only 0.75 s was left on each tween, so one that had survived would have finished and raised
    // `calls`.
    StepFor(e, 1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_FALSE(p.IsActive());
    pooled->SetActive(true);
    StepFor(e, 0.5f);
    EXPECT_EQ(pooled->transform().localPosition(), held);  // taken out again, it does not resume
}

// The target here is a component, and the tween must end when the owning object is destroyed. The
// getter and setter hold a raw pointer to that component, so they must not be called after it is
// gone.
TEST(Tweens, ComponentTargetDiesWithItsObject) {
    struct Holder : Component {
        float value = 0;
    };
    Engine e;
    GameObject* go = GameObject::Create("Holder");
    Holder* h = go->AddComponent<Holder>();
    bool done = false;
    Tweens::To(
        h, [h] { return h->value; }, [h](float v) { h->value = v; }, 1.f, 1)
        .OnComplete([&] { done = true; });
    StepFor(e, 0.5f);
    // Shows that the tween really was running before the object is destroyed; otherwise the checks
    // below would prove nothing.
    EXPECT_GT(h->value, 0);
    Destroy(go);
    StepFor(e, 1);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST(Tweens, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun) {
    Engine e;
    GameObject* go = GameObject::Create("A");
    float scaled = 0, unscaled = 0;
    Tweens::To(
        go, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        go, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    // Engine steps still arrive with a full dt; only tweens that follow the scaled time stand
    // still.
    Time::SetTimeScale(0);
    StepFor(e, 0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 0.01f);
    Time::SetTimeScale(1);
    StepFor(e, 0.5f);
    // The scaled tween has had only the second half second, so it is at half, while the unscaled
    // one has had the full second and is done.
    EXPECT_NEAR(scaled, 0.5f, 0.01f);
    EXPECT_EQ(unscaled, 1);
}

TEST(Tweens, LoopsRestartAndYoyo) {
    Engine e;
    GameObject* go = GameObject::Create("A");
    float r = 0, y = 0;
    int doneR = 0, doneY = 0;
    Tweens::To(
        go, [&] { return r; }, [&](float v) { r = v; }, 1.f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2)
        .OnComplete([&] { ++doneR; });
    Tweens::To(
        go, [&] { return y; }, [&](float v) { y = v; }, 1.f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++doneY; });
    StepFor(e, 0.75f);
    // At 0.75 s both are halfway through their second pass: the restarting one is on its way up
    // from 0 again, the yoyo on its way down from 1. They read the same here, and only the end
    // values tell them apart.
    EXPECT_NEAR(r, 0.5f, 0.02f);
    EXPECT_NEAR(y, 0.5f, 0.02f);
    StepFor(e, 0.25f);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(y, 0);  // back where it started
    // OnComplete fires once after the last loop, not once per loop.
    EXPECT_EQ(doneR, 1);
    EXPECT_EQ(doneY, 1);

    // Endless loops run until killed, and never call back.
    float z = 0;
    Tween endless = Tweens::To(
                        go, [&] { return z; }, [&](float v) { z = v; }, 1.f, 0.1f)
                        .SetLoops(-1);
    // Two seconds is about twenty passes of 0.1 s, enough to show that -1 is not taken as a small
    // loop count.
    StepFor(e, 2);
    EXPECT_TRUE(endless.IsActive());
    endless.Kill();
    EXPECT_FALSE(endless.IsActive());
}

TEST(Tweens, ShakesReturnToTheStartAndStayNearIt) {
    Engine e;
    // A fixed seed keeps the shake the same from run to run, so the bounds below cannot fail by
    // chance.
    Random::Seed(5);
    GameObject* go = GameObject::Create("Arrow");
    go->transform().SetLocalPosition({2, 3, 0});
    go->transform().SetLocalScale({1, 1, 1});
    Tweens::ShakePosition(go->transform(), 0.5f, 0.3f);
    Tweens::ShakeScale(go->transform(), 0.5f, 1.f, 10, 90);
    Tweens::ShakeRotation(go->transform(), 0.5f, 90.f, 10, 90);
    bool moved = false;
    // The shakes last 30 frames, so stopping at 29 keeps every check in the loop inside the
    // motion.
    for (int i = 0; i < 29; ++i) {
        e.Step(kDt);
        Vec3 p = go->transform().localPosition();
        // A swing of 0.3 on x and y together has a length of about 0.42, which the limit of 0.45
        // lets through.
        ASSERT_LE((p - Vec3(2, 3, 0)).Length(), 0.3f * 1.5f);
        ASSERT_EQ(p.z, 0);  // a plane shake stays in the plane
        ASSERT_LE(std::fabs(go->transform().localEulerAngles().z), 90.f * 1.01f);
        moved |= !(p == Vec3(2, 3, 0));
    }
    EXPECT_TRUE(moved);
    StepFor(e, 0.1f);
    // Compared exactly: any leftover offset would add up as an object is shaken again and again.
    EXPECT_EQ(go->transform().localPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(go->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(go->transform().localEulerAngles(), Vec3(0, 0, 0));
}

TEST(Tweens, ShakeIsRepeatableWithTheSameSeed) {
    // Each call makes a new engine and seeds again, so nothing carries over from one run to the
    // next.
    auto run = [](uint64_t seed) {
        Engine e;
        Random::Seed(seed);
        GameObject* go = GameObject::Create("A");
        Tweens::ShakePosition(go->transform(), 0.5f, 1.f);
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i) {
            e.Step(kDt);
            xs.push_back(go->transform().localPosition().x);
        }
        return xs;
    };
    EXPECT_EQ(run(1), run(1));
    // Passes as soon as one of the ten samples differs, which is enough to show that the seed is
    // used.
    EXPECT_NE(run(1), run(2));
}

TEST(Tweens, PunchSwingsOutAndBackToTheStart) {
    Engine e;
    GameObject* card = GameObject::Create("Card");
    // A tilt about z, which the punch about y must leave alone and still have in place at the end.
    card->transform().SetLocalEulerAngles({0, 0, 10});
    bool done = false;
    Tweens::PunchRotation(card->transform(), {0, 180, 0}, 0.3f, 10, 1).OnComplete([&] { done = true; });
    float maxY = 0, minY = 0;
    // The punch lasts 18 frames, so this loop stops one short of its end.
    for (int i = 0; i < 17; ++i) {
        e.Step(kDt);
        maxY = std::max(maxY, card->transform().localEulerAngles().y);
        minY = std::min(minY, card->transform().localEulerAngles().y);
    }
    EXPECT_GT(maxY, 90);   // it swung out towards the punch
    EXPECT_LT(minY, -10);  // and past the start on the way back (elasticity 1)
    StepFor(e, 0.05f);
    EXPECT_TRUE(done);
    EXPECT_EQ(card->transform().localEulerAngles(), Vec3(0, 0, 10));

    // Elasticity 0 never swings past the start.
    GameObject* other = GameObject::Create("Other");
    Tweens::PunchPosition(other->transform(), {1, 0, 0}, 0.5f, 10, 0);
    // 31 frames cover the whole 30-frame punch and one more, so the end is checked as well.
    for (int i = 0; i < 31; ++i) {
        e.Step(kDt);
        ASSERT_GE(other->transform().localPosition().x, 0);
    }
    EXPECT_EQ(other->transform().localPosition(), Vec3(0, 0, 0));
}

TEST(Tweens, CallbacksMayStartAndKillTweens) {
    Engine e;
    GameObject* go = GameObject::Create("A");
    int second = 0;
    // The callback runs while the engine is going through its tweens, so starting and killing
    // others from it must not upset that pass. Each move takes 0.1 s, and both fit in the half
    // second below.
    Tweens::LocalMove(go->transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        Tweens::Kill(go->transform());  // nothing else to kill; must not disturb the pass
        Tweens::LocalMove(go->transform(), {2, 0, 0}, 0.1f).OnComplete([&] { ++second; });
    });
    StepFor(e, 0.5f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(go->transform().localPosition(), Vec3(2, 0, 0));

    // A callback after a delay, and the world-position tween under a moved parent.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({5, 0, 0});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    // The target is a world position: under a parent at x = 5, the child has to end at local (-5,
    // 7, 0). Writing the target as a local position would put it at world x = 5.
    Tweens::Move(child->transform(), {0, 7, 0}, 0.2f);
    bool fired = false;
    Tweens::Delay(go, 0.3f, [&] { fired = true; });
    // 0.25 s is past the move's 0.2 s but short of the 0.3 s delay, so one step checks both.
    StepFor(e, 0.25f);
    EXPECT_FALSE(fired);
    ExpectNear(child->transform().position(), {0, 7, 0});
    StepFor(e, 0.1f);
    EXPECT_TRUE(fired);
}

TEST(Tweens, HandlesOutliveTheirTweensSafely) {
    // A handle that never had a tween is inactive, and Kill and Complete on it do nothing.
    Tween t;
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    t.Complete();
    {
        Engine e;
        GameObject* go = GameObject::Create("A");
        t = Tweens::Scale(go->transform(), 2.f, 1);
        EXPECT_TRUE(t.IsActive());
    }
    // The engine went away with the scope above while the handle still pointed at a running tween,
    // so the handle has to notice that by itself.
    EXPECT_FALSE(t.IsActive());
    // The setters still return a usable handle when the tween is gone, so a chain of calls needs
    // no check in between.
    t.SetEase(Ease::Linear).Kill();
}
