// The engine keeps lists of the components that take part in each per-frame phase and a queue of the
// components waiting for their Start. These tests change components in the middle of a phase and pool
// objects before their first frame, and check that every hook still runs exactly as the lifecycle says.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/Engine.h"
#include "tests/engine/core/TestRecorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Runs an action in its Update, once, on the frame it is armed.
class Actor : public Component {
public:
    Journal* journal = nullptr;
    std::function<void()> action;
    void Update() override {
        if (journal) journal->Add("actor.Update");
        if (!action) return;
        auto a = std::move(action);
        action = nullptr;
        a();
    }
};

// Three recorders around an actor, in creation order: before, actor, after, last. The actor changes one
// of them during the Update phase of the second frame.
struct MidPhaseCase {
    const char* name;
    std::function<void(Recorder* before, Recorder* after)> setUp;   // before the second frame
    std::function<void(Recorder* before, Recorder* after)> action;  // inside the actor's Update
    const char* journal;                                            // the second frame
};

void PrintTo(const MidPhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class MidPhase : public testing::TestWithParam<MidPhaseCase> {};

TEST_P(MidPhase, ChangesTakeEffectAtThePhasesOwnPosition) {
    const MidPhaseCase& c = GetParam();
    Journal j;
    Engine e;
    auto* before = GameObject::Create("before")->AddComponent<Recorder>(&j, "before");
    auto* actor = GameObject::Create("actor")->AddComponent<Actor>();
    auto* after = GameObject::Create("after")->AddComponent<Recorder>(&j, "after");
    GameObject::Create("last")->AddComponent<Recorder>(&j, "last");
    e.Step(0.016f);
    if (c.setUp) c.setUp(before, after);
    j.calls.clear();
    actor->journal = &j;
    actor->action = [&] { c.action(before, after); };
    e.Step(0.016f);
    EXPECT_EQ(j.Join(), c.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidPhase,
    testing::Values(
        MidPhaseCase{
            "DisablingALaterOneSkipsItsUpdateAndLateUpdate", nullptr,
            [](Recorder*, Recorder* after) { after->SetEnabled(false); },
            "before.Update actor.Update after.OnDisable last.Update before.LateUpdate last.LateUpdate"},
        MidPhaseCase{"EnablingALaterOneReachesItThisPhase",
                     [](Recorder*, Recorder* after) { after->SetEnabled(false); },
                     [](Recorder*, Recorder* after) { after->SetEnabled(true); },
                     "before.Update actor.Update after.OnEnable after.Update last.Update before.LateUpdate "
                     "after.LateUpdate "
                     "last.LateUpdate"},
        MidPhaseCase{"EnablingAnEarlierOneWaitsForTheNextPhase",
                     [](Recorder* before, Recorder*) { before->SetEnabled(false); },
                     [](Recorder* before, Recorder*) { before->SetEnabled(true); },
                     "actor.Update before.OnEnable after.Update last.Update before.LateUpdate "
                     "after.LateUpdate last.LateUpdate"},
        MidPhaseCase{"SwitchingAnEarlierOneOffAndOnDoesNotRunItTwice", nullptr,
                     [](Recorder* before, Recorder*) {
                         before->gameObject()->SetActive(false);
                         before->gameObject()->SetActive(true);
                     },
                     "before.Update actor.Update before.OnDisable before.OnEnable after.Update last.Update "
                     "before.LateUpdate "
                     "after.LateUpdate last.LateUpdate"},
        MidPhaseCase{
            "DeactivatingALaterOneSkipsIt", nullptr,
            [](Recorder*, Recorder* after) { after->gameObject()->SetActive(false); },
            "before.Update actor.Update after.OnDisable last.Update before.LateUpdate last.LateUpdate"},
        MidPhaseCase{"DestroyingALaterOneAtOnceSkipsIt", nullptr,
                     [](Recorder*, Recorder* after) { DestroyImmediate(after->gameObject()); },
                     "before.Update actor.Update after.OnDisable after.OnDestroy last.Update "
                     "before.LateUpdate last.LateUpdate"},
        MidPhaseCase{"ADestroyAtTheEndOfTheFrameLetsItRunThisFrame", nullptr,
                     [](Recorder*, Recorder* after) { Destroy(after->gameObject()); },
                     "before.Update actor.Update after.Update last.Update before.LateUpdate after.LateUpdate "
                     "last.LateUpdate "
                     "after.OnDisable after.OnDestroy"}),
    [](const testing::TestParamInfo<MidPhaseCase>& info) { return std::string(info.param.name); });

TEST(StartQueue, APooledObjectStartsOnTheFrameAfterItsFirstActivation) {
    Journal j;
    Engine e;
    // A pool makes its objects and puts them away at once, before any frame.
    std::vector<GameObject*> pool;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = GameObject::Create("pooled");
        o->AddComponent<Recorder>(&j, "p" + std::to_string(i));
        o->SetActive(false);
        pool.push_back(o);
    }
    e.Step(0.016f);
    e.Step(0.016f);
    EXPECT_EQ(e.pendingStartCount(), 0u) << "nothing inactive waits in the start queue";
    EXPECT_EQ(j.Join(),
              "p0.Awake p0.OnEnable p0.OnDisable p1.Awake p1.OnEnable p1.OnDisable p2.Awake p2.OnEnable "
              "p2.OnDisable");
    j.calls.clear();

    pool[1]->GetComponent<Recorder>()->field = 5;
    pool[1]->SetActive(true);
    EXPECT_EQ(e.pendingStartCount(), 1u);
    e.Step(0.016f);
    e.Step(0.016f);
    EXPECT_EQ(j.Join(), "p1.OnEnable p1.Start(5) p1.Update p1.LateUpdate p1.Update p1.LateUpdate");
    j.calls.clear();

    // Back to the pool and out again: Start does not run a second time.
    pool[1]->SetActive(false);
    pool[1]->SetActive(true);
    e.Step(0.016f);
    EXPECT_EQ(j.Join(), "p1.OnDisable p1.OnEnable p1.Update p1.LateUpdate");
}

TEST(StartQueue, AnObjectActivatedDuringUpdateStartsBeforeItsFirstUpdate) {
    Journal j;
    Engine e;
    GameObject* pooled = GameObject::Create("pooled");
    pooled->AddComponent<Recorder>(&j, "p");
    pooled->SetActive(false);
    auto* actor = GameObject::Create("actor")->AddComponent<Actor>();
    e.Step(0.016f);
    j.calls.clear();
    actor->action = [&] { pooled->SetActive(true); };
    e.Step(0.016f);
    e.Step(0.016f);
    EXPECT_EQ(j.Join(), "p.OnEnable p.Start(0) p.Update p.LateUpdate")
        << "activated after its place in the Update phase, it starts at the next frame";
}

TEST(StartQueue, OneDeactivatedAndReactivatedBeforeItsFirstFrameStartsOnce) {
    Journal j;
    Engine e;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    o->SetActive(false);
    o->SetActive(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(e.pendingStartCount(), 1u);
    e.Step(0.016f);
    EXPECT_EQ(j.Join(),
              "r.Awake r.OnEnable r.OnDisable r.OnEnable r.OnDisable r.OnEnable r.Start(0) r.Update "
              "r.LateUpdate");
}

TEST(PhaseLists, HoldOnlyStartedActiveComponentsThatHaveTheHook) {
    Journal j;  // outlives the engine, whose end still runs the recorders' hooks
    Engine e;
    struct NoHooks : Component {};
    struct FixedOnly : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    for (int i = 0; i < 5; ++i) GameObject::Create("plain")->AddComponent<NoHooks>();
    auto* fixed = GameObject::Create("fixed")->AddComponent<FixedOnly>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(&j, "off");
    auto* on = GameObject::Create("on")->AddComponent<Recorder>(&j, "on");
    off->SetActive(false);
    EXPECT_EQ(e.updateListCount(), 0u) << "nothing has started yet";
    e.Step(0.02f);
    EXPECT_EQ(e.updateListCount(), 1u) << "only the active recorder has an Update to run";
    on->SetEnabled(false);
    EXPECT_EQ(e.updateListCount(), 0u);
    on->SetEnabled(true);
    off->SetActive(true);
    e.Step(0.02f);
    EXPECT_EQ(e.updateListCount(), 2u);
    EXPECT_EQ(fixed->fixed, 1) << "FixedUpdate runs from the first fixed step after Start";
    Destroy(on->gameObject());
    e.Step(0.02f);
    EXPECT_EQ(e.updateListCount(), 1u);
    EXPECT_EQ(fixed->fixed, 2);
}

// Lookups by type answer through the class's record; a type reached through a second base class sits
// at an offset inside the component, which the answer must keep.
struct Tagged {
    virtual ~Tagged() = default;
    int tagValue = 42;
};
struct BaseComp : Component {};
struct Derived : BaseComp, Tagged {
    int own = 7;
};
struct Other : Component, Tagged {};

TEST(Components, LookupsByBaseAndSecondBaseTypeFindTheRightPart) {
    Engine e;
    GameObject* o = GameObject::Create("o");
    auto* other = o->AddComponent<Other>();
    auto* derived = o->AddComponent<Derived>();
    for (int round = 0; round < 2; ++round) {  // the second round reads the learnt answers
        EXPECT_EQ(o->GetComponent<Derived>(), derived);
        EXPECT_EQ(o->GetComponent<BaseComp>(), static_cast<BaseComp*>(derived));
        EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(other));
        EXPECT_EQ(o->GetComponent<Tagged>()->tagValue, 42);
        auto tagged = o->GetComponents<Tagged>();
        ASSERT_EQ(tagged.size(), 2u);
        EXPECT_EQ(tagged[1], static_cast<Tagged*>(derived));
        EXPECT_EQ(ComponentAs<Other>(derived), nullptr);
        EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
        EXPECT_EQ(FindObjectOfType<Derived>(), derived);
    }
}

}  // namespace
