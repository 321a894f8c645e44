/*
 * Steps an engine by chosen frame lengths and reads the static Time and Input state back
 * afterwards. Key and pointer events are fed between steps and read after the next one, since a
 * press or release counts as new for a single frame. Each test builds its own Engine first,
 * because the static state is used through it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
struct FixedCounter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};
}  // namespace

TEST(Time, FixedStepsFollowScaledTimeAndNoneRunAtScaleZero) {
    Engine e;
    auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
    e.Step(0.f);  // Start
    for (int i = 0; i < 10; ++i) e.Step(0.01f);
    // Ten frames of 0.01 s make 0.1 s and five fixed steps, so a fixed step is 0.02 s. At scale 2
    // the same frames make 0.2 s and add ten more, giving 15.
    EXPECT_EQ(c->fixed, 5);
    Time::SetTimeScale(2);
    for (int i = 0; i < 10; ++i) e.Step(0.01f);
    EXPECT_EQ(c->fixed, 15);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.01f);
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) e.Step(0.01f);
    EXPECT_EQ(c->fixed, 15);
    EXPECT_EQ(Time::deltaTime(), 0.f);
}

TEST(Time, StopsAreOwnedAndTimeRunsOnlyWhenNoneIsHeld) {
    Engine e;
    Time::HoldStop("pause");
    Time::HoldStop("tutorial");
    Time::ReleaseStop("pause");
    EXPECT_EQ(Time::effectiveTimeScale(), 0.f);
    // A stop zeroes only the effective scale; the scale set by game code is kept and applies again
    // once the last stop is released.
    EXPECT_EQ(Time::timeScale(), 1.f);
    Time::ReleaseStop("tutorial");
    EXPECT_EQ(Time::effectiveTimeScale(), 1.f);
    // A long frame is capped so that a stall never runs a burst of fixed steps.
    e.Step(5.f);
    EXPECT_LE(Time::deltaTime(), 0.34f);
    // The cap applies to the scaled delta alone; the unscaled one reports the full stall.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.f);
}

TEST(Time, TargetFrameRateAndSmoothedDelta) {
    Engine e;
    EXPECT_EQ(Time::targetFrameRate(), 60);
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    for (int i = 0; i < 100; ++i) e.Step(0.05f);
    // A hundred equal frames let the smoothed value settle, hence a tolerance and not an exact
    // match.
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.05f, 1e-3);
}

TEST(Input, HeldPressedAndReleasedAcrossFrames) {
    Engine e;
    Input::FeedKey("Escape", true);
    e.Step(0.016f);
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    e.Step(0.016f);
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    Input::FeedKey("Escape", false);
    e.Step(0.016f);
    EXPECT_FALSE(Input::GetKey("Escape"));
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    // A tap inside one frame is still seen: held for one frame, released in the next.
    Input::FeedKey("Left", true);
    // Both events arrive before one step, so the release has to be held over to the next step or
    // the press would be lost.
    Input::FeedKey("Left", false);
    e.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown("Left"));
    EXPECT_EQ(Input::GetKeyAxis("Horizontal"), -1.f);
    e.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp("Left"));
    EXPECT_EQ(Input::GetKeyAxis("Horizontal"), 0.f);
    Input::FeedPointer({100, 200}, true);
    e.Step(0.016f);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));
}
