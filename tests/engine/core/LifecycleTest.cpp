/*
 * Pins down when the engine calls component hooks, from Awake to OnDestroy, and in what order the
 * phases of a frame run. Most tests attach recorders that write each hook into a shared Journal,
 * step the engine by hand, and compare the joined text with the expected sequence. Time moves only
 * through Step, so the results don't depend on the clock. A Journal is declared before its Engine,
 * and so outlives it, because hooks can still run while the engine is torn down.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TestRecorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

TEST(Lifecycle, FirstFramesRunInContractOrderAndStartSeesFieldsSetByTheCreator) {
    Journal j;
    Engine e;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    // Awake and OnEnable have already run inside AddComponent, but Start waits for the first Step,
    // which is why it reports 7.
    r->field = 7;  // set after AddComponent, before the first frame
    e.Step(0.016f);
    e.Step(0.016f);
    EXPECT_EQ(j.Join(), "r.Awake r.OnEnable r.Start(7) r.Update r.LateUpdate r.Update r.LateUpdate");
}

TEST(Lifecycle, ComponentMadeDuringUpdateStartsNextFrame) {
    Journal j;
    Engine e;
    // A local class can't use the test's local variables, so the journal comes in by pointer. The
    // done flag limits it to one spawn.
    struct Spawner : Component {
        Journal* j;
        bool done = false;
        explicit Spawner(Journal* jj) : j(jj) {}
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("late")->AddComponent<Recorder>(j, "late");
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>(&j);
    e.Step(0.016f);
    EXPECT_EQ(j.Join(), "late.Awake late.OnEnable")
        << "no Update before Start; LateUpdate of a not yet started component must not run either";
}

TEST(Lifecycle, ActivationChangesAndDestroy) {
    Journal j;
    Engine e;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    // The object is switched off before it gets its component; on an active object AddComponent
    // would run Awake at once.
    child->SetActive(false);
    child->AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.calls.empty()) << "Awake waits until the object is first active";
    child->SetActive(true);
    // Switching the parent off and on reaches the child, though its own flag stays set. OnDisable
    // and OnEnable run again, Awake does not.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j.Join(), "c.Awake c.OnEnable c.OnDisable c.OnEnable");
    j.calls.clear();
    Destroy(parent);
    Destroy(parent);  // a second call does nothing
    e.Step(0.016f);
    // Destroy waits for the end of the frame, so the child still gets its Start and a full frame
    // first, then OnDisable before OnDestroy. Destroying the parent takes the child along, hence
    // the object count of zero.
    EXPECT_EQ(j.Join(), "c.Start(0) c.Update c.LateUpdate c.OnDisable c.OnDestroy");
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndItsDisableRunsOnce) {
    Journal j;
    Engine e;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    e.Step(0.016f);
    j.calls.clear();
    r->SetEnabled(false);
    e.Step(0.016f);
    // The component is already disabled, so deactivating its object must not report a second
    // OnDisable.
    o->SetActive(false);
    EXPECT_EQ(j.Join(), "r.OnDisable");
}

TEST(Lifecycle, DelayedDestroyUsesScaledTime) {
    Engine e;
    GameObject* o = GameObject::Create("o");
    // The Ref doesn't keep the object alive; it reads as empty once the object is destroyed, which
    // makes it a probe for the moment of destruction.
    Ref<GameObject> ref(o);
    Destroy(o, 0.5f);
    for (int i = 0; i < 20; ++i) e.Step(0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    Time::HoldStop("pause");
    for (int i = 0; i < 20; ++i) e.Step(0.02f);
    EXPECT_TRUE(ref) << "a held stop freezes the delay";
    Time::ReleaseStop("pause");
    // Only unheld steps count: 0.4 s before the stop plus 6 * 0.02 = 0.12 s gives 0.52 s, past the
    // 0.5 s delay.
    for (int i = 0; i < 6; ++i) e.Step(0.02f);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingAnObjectInsideAHookOfAnotherIsSafe) {
    Engine e;
    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            // The reference is looked up again each frame; in the second frame the victim is gone,
            // Get returns null and nothing is destroyed twice.
            if (GameObject* v = victim.Get()) Destroy(v);
        }
    };
    struct VictimHook : Component {
        int* destroyed;
        explicit VictimHook(int* d) : destroyed(d) {}
        void OnDestroy() override {
            ++*destroyed;
            Destroy(GameObject::Create("effect"), 0);  // made during a normal destroy: allowed
        }
    };
    int destroyed = 0;
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<VictimHook>(&destroyed);
    GameObject::Create("killer")->AddComponent<Killer>()->victim = victim;
    // The first frame destroys the victim, whose hook makes the effect. The second runs Killer
    // with an empty reference, and by its end the effect must be gone too.
    e.Step(0.016f);
    e.Step(0.016f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(FindGameObject("victim"), nullptr);
    EXPECT_EQ(FindGameObject("effect"), nullptr);
}

TEST(Lifecycle, ApplicationPauseReachesActiveComponents) {
    Engine e;
    struct Listener : Component {
        std::vector<bool> pauses;
        void OnApplicationPause(bool p) override { pauses.push_back(p); }
    };
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    GameObject* offObj = GameObject::Create("off");
    auto* off = offObj->AddComponent<Listener>();
    // Deactivated before the pause is sent, so this listener must hear nothing.
    offObj->SetActive(false);
    e.SendApplicationPause(true);
    EXPECT_EQ(on->pauses, std::vector<bool>{true});
    EXPECT_TRUE(off->pauses.empty());
}

TEST(FrameOrder, PhasesRunInTheirFixedOrder) {
    Journal j;
    Engine e;
    struct Phases : EngineModule {
        Journal* j = nullptr;
        void PhysicsStep(float) override { j->Add("physics"); }
        void LateFrame() override { j->Add("modules.late"); }
        void Render() override { j->Add("render"); }
    };
    // Starts one routine for each kind of wait, plus a zero-delay timer, so the journal shows
    // where in the frame each of them resumes.
    struct Actor : Component {
        Journal* j = nullptr;
        bool started = false;
        void Start() override {
            j->Add("Start");
            StartRoutine(Fixed());
            StartRoutine(Frame());
            StartRoutine(Eof());
            Invoke(
                "timer", [this] { j->Add("invoke"); }, 0);
        }
        void FixedUpdate() override { j->Add("FixedUpdate"); }
        void Update() override { j->Add("Update"); }
        void LateUpdate() override { j->Add("LateUpdate"); }
        void OnDestroy() override { j->Add("destroyed"); }
        Routine Fixed() {
            co_await NextFixedStep();
            j->Add("fixed wait");
        }
        Routine Frame() {
            co_await NextFrame();
            j->Add("routine");
        }
        Routine Eof() {
            co_await EndOfFrame();
            j->Add("end of frame");
            co_await EndOfFrame();
            j->Add("end of frame 2");
            Destroy(gameObject());
        }
    };
    // The journal pointers can be set after creation because none of the recorded hooks runs
    // before the first Step.
    e.Module<Phases>().j = &j;
    e.RegisterScene(3, [&] { j.Add("scene load"); });
    auto* actor = GameObject::Create("actor")->AddComponent<Actor>();
    actor->j = &j;
    e.Step(0.f);  // Start runs; no fixed step at dt 0
    // The end-of-frame wait and the timer finish in the frame that started them, while NextFrame
    // waits for the following one. With no fixed step at dt 0, the fixed wait also stays pending.
    EXPECT_EQ(j.Join(), "Start Update invoke LateUpdate modules.late render end of frame");
    j.calls.clear();
    // The request is only queued; the scene is built at the very end of the next Step, after that
    // frame's destroys.
    SceneManager::LoadScene(3);
    e.Step(0.02f);
    EXPECT_EQ(j.Join(),
              "FixedUpdate physics fixed wait Update routine LateUpdate modules.late render end of frame 2 "
              "destroyed scene load");
}

// Destroy leaves the object alive until a frame ends, while DestroyImmediate removes it before
// returning, so the Step meets a queued request whose target no longer exists.
TEST(Lifecycle, DestroyImmediateAfterDestroyLeavesNothingBehindInTheQueue) {
    Engine e;
    GameObject* o = GameObject::Create("o");
    Destroy(o);
    DestroyImmediate(o);
    e.Step(0.016f);  // the queued destroy must find the object gone, not read it
    EXPECT_EQ(e.objectCount(), 0u);
}
