/*
 * Drives coroutines and named timers on a live engine, stepping it by hand so that every resume
 * falls on a predictable frame. The coroutine tests start routines on the fixture's Runner, and
 * these write a label, often with the current frame number, into a journal. Comparing the joined
 * journal with one string then checks order and timing together. The timer test counts callbacks
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TestRecorder.h"

using namespace engine;
using enginetest::Journal;

namespace {

struct Runner : Component {
    Journal* j = nullptr;
    // The id is taken by value because the coroutine keeps its parameters across the wait; a
    // reference to the caller's temporary string would dangle by the time the second entry is
    // written.
    Routine Seconds(std::string id, double s) {
        j->Add(id + ".begin");
        co_await WaitSeconds(s);
        j->Add(id + ".after@" + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        j->Add("f.begin");
        co_await NextFrame();
        j->Add("f.1@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        j->Add("f.2@" + std::to_string(Time::frameCount()));
    }
    Routine Real(double s) {
        co_await WaitRealtime(s);
        j->Add("real@" + std::to_string(Time::frameCount()));
    }
    Routine EndOfFrameThenFixed() {
        co_await EndOfFrame();
        j->Add("eof@" + std::to_string(Time::frameCount()));
        co_await NextFixedStep();
        j->Add("fixed@" + std::to_string(Time::frameCount()));
    }
    Routine Until(bool* flag) {
        // The lambda holds the caller's pointer, so the flag must outlive the wait. It is read
        // anew as frames pass: still false in frame 1, set before frame 2, hence "until@2".
        co_await WaitUntil([flag] { return *flag; });
        j->Add("until@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        j->Add("outer.begin");
        co_await StartRoutine(Seconds("inner", 0.05));
        j->Add("outer.end@" + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        co_await NextFrame();
        // Thrown after a wait, so the error surfaces inside Engine::Step and not in the
        // StartRoutine call.
        throw std::runtime_error("boom");
    }
    Routine DeactivatesItself() {
        co_await NextFrame();
        gameObject()->SetActive(false);
        j->Add("still running until the next wait");
        co_await NextFrame();
        j->Add("never");
    }
};

// Member order matters: the engine is destroyed before the journal, so the Runner's pointer to the
// journal stays valid during engine teardown.
struct Fixture {
    Journal j;
    Engine e;
    Runner* r;
    Fixture() {
        r = GameObject::Create("runner")->AddComponent<Runner>();
        r->j = &j;
    }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) e.Step(dt);
    }
};

}  // namespace

TEST(Routines, RunSynchronouslyToTheFirstWaitAndResumeInStartOrder) {
    Fixture f;
    f.r->StartRoutine(f.r->Seconds("a", 0.03));
    f.r->StartRoutine(f.r->Seconds("b", 0.03));
    EXPECT_EQ(f.j.Join(), "a.begin b.begin");
    // Two frames of 0.02 s give 0.04 s, the first total to reach 0.03 s.
    f.Frames(2);
    EXPECT_EQ(f.j.Join(), "a.begin b.begin a.after@2 b.after@2");
}

TEST(Routines, WaitKindsTable) {
    Fixture f;
    bool flag = false;
    f.r->StartRoutine(f.r->Frames());
    f.r->StartRoutine(f.r->Seconds("zero", 0));  // at least one frame
    f.r->StartRoutine(f.r->EndOfFrameThenFixed());
    f.r->StartRoutine(f.r->Until(&flag));
    f.Frames(1);
    flag = true;
    f.Frames(2);
    // In frame 2 "fixed@2" precedes "f.2@2": fixed steps run before the per-frame waits resume,
    // while the end-of-frame wait comes after them in frame 1.
    EXPECT_EQ(f.j.Join(), "f.begin zero.begin f.1@1 zero.after@1 eof@1 fixed@2 f.2@2 until@2");
}

TEST(Routines, ScaledWaitsFreezeUnderAStopAndRealtimeGoesOn) {
    Fixture f;
    f.r->StartRoutine(f.r->Seconds("scaled", 0.1));
    f.r->StartRoutine(f.r->Real(0.1));
    Time::HoldStop("pause");
    f.Frames(10);
    EXPECT_EQ(Time::deltaTime(), 0.f);
    EXPECT_EQ(f.j.Join(), "scaled.begin real@5");
    Time::ReleaseStop("pause");
    f.Frames(5);
    // Only frames 11 to 15 count for the scaled wait: 5 * 0.02 s = 0.1 s.
    EXPECT_EQ(f.j.Join(), "scaled.begin real@5 scaled.after@15");
}

TEST(Routines, AwaitingAHandleWaitsForTheInnerRoutine) {
    Fixture f;
    f.r->StartRoutine(f.r->Outer());
    f.Frames(4);
    // The inner wait of 0.05 s ends in frame 3 (0.06 s), and the outer routine resumes one frame
    // later.
    EXPECT_EQ(f.j.Join(), "outer.begin inner.begin inner.after@3 outer.end@4");
}

TEST(Routines, StopRules) {
    Fixture f;
    RoutineHandle h = f.r->StartRoutine(f.r->Seconds("stopped", 0.02));
    f.r->StopRoutine(h);
    f.r->StartRoutine(f.r->DeactivatesItself());
    f.Frames(3);
    EXPECT_EQ(f.j.Join(), "stopped.begin still running until the next wait");
    EXPECT_EQ(f.e.routineCount(), 0u);
    // Starting on an inactive object refuses.
    EXPECT_FALSE(f.r->StartRoutine(f.r->Frames()));
    // Reactivation does not bring stopped routines back; destroy frees the rest.
    f.r->gameObject()->SetActive(true);
    // The wait is far longer than the test, so this routine is still pending when its owner is
    // destroyed.
    f.r->StartRoutine(f.r->Seconds("x", 10));
    Destroy(f.r->gameObject());
    f.Frames(1);
    EXPECT_EQ(f.e.routineCount(), 0u);
}

TEST(Routines, AnErrorInsideARoutineStopsOnlyThatRoutine) {
    Fixture f;
    f.r->StartRoutine(f.r->Throws());
    f.r->StartRoutine(f.r->Seconds("ok", 0.04));
    f.Frames(3);
    EXPECT_EQ(f.j.Join(), "ok.begin ok.after@2");
}

TEST(Invoke, TimersRunWhileInactiveDieWithTheOwnerAndCanBeCancelled) {
    Fixture f;
    int once = 0, repeat = 0, cancelled = 0;
    f.r->Invoke(
        "once", [&] { ++once; }, 0.05f);
    f.r->InvokeRepeating(
        "repeat", [&] { ++repeat; }, 0.f, 0.1f);
    f.r->Invoke(
        "cancelled", [&] { ++cancelled; }, 0.01f);
    f.r->CancelInvoke("cancelled");
    EXPECT_TRUE(f.r->IsInvoking("once"));
    f.r->gameObject()->SetActive(false);
    f.Frames(15);  // 0.3 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 4);  // at 0.0, 0.1, 0.2 and 0.3
    EXPECT_EQ(cancelled, 0);
    Destroy(f.r->gameObject());
    // Another 0.4 s, enough for several more repeats if the timer had survived its owner.
    f.Frames(20);
    EXPECT_EQ(repeat, 4);
}
