#include <gtest/gtest.h>

#include "core/BackButtonManager.h"
#include "core/DataManager.h"
#include "core/FocusSwitcher.h"
#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

class Counter : public MonoSingleton<Counter> {};

struct BackKeyFixture : ::testing::Test {
    Engine e;
    BackButtonManager* back = nullptr;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    void SetUp() override {
        back = GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
        a = GameObject::Create("A");
        b = GameObject::Create("B");
        c = GameObject::Create("C");
        for (GameObject* p : {a, b, c}) back->AddActivePopupList(p);
    }
};

}  // namespace

TEST(MonoSingletonTest, CreatesOneObjectNamedAfterTheTypeAndReturnsItAgain) {
    Engine e;
    size_t before = e.objectCount();
    Counter* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Counter");
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(e.objectCount(), before + 1);
}

TEST(MonoSingletonTest, FindsAnExistingActiveInstanceAndReplacesADestroyedOne) {
    Engine e;
    Counter* placed = GameObject::Create("Placed")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
    Destroy(placed->gameObject());
    e.Step(1.f / 60);
    Counter* next = Counter::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->name, "Counter");
}

TEST(MonoSingletonTest, CreatesNothingWhileASceneUnloads) {
    Engine e;
    struct Probe : Component {
        Counter** seen = nullptr;
        void OnDestroy() override { *seen = Counter::Instance(); }
    };
    Counter* seen = reinterpret_cast<Counter*>(1);
    e.RegisterScene(0, [&] { GameObject::Create("Probe")->AddComponent<Probe>()->seen = &seen; });
    e.RegisterScene(1, [] {});
    e.LoadSceneNow(0);
    e.LoadSceneNow(1);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(FindGameObject("Counter"), nullptr);
}

TEST(DataManagerTest, SecondCopyInALaterSceneDestroysItselfAndTheFrameRateIsSetOnce) {
    Engine e;
    e.RegisterScene(0, [] { GameObject::Create("DataManager")->AddComponent<DataManager>(); });
    e.RegisterScene(1, [] { GameObject::Create("DataManager")->AddComponent<DataManager>(); });
    int changesBefore = Time::targetFrameRateChanges();
    e.LoadSceneNow(0);
    DataManager* first = DataManager::Instance();
    ASSERT_NE(first, nullptr);
    e.LoadSceneNow(1);
    e.Step(1.f / 60);
    EXPECT_EQ(DataManager::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<DataManager>().size(), 1u);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(Time::targetFrameRateChanges(), changesBefore + 1);
}

TEST_F(BackKeyFixture, HeldKeyClosesOnePopupPerFrameNewestFirst) {
    Input::FeedKey("Escape", true);
    e.Step(1.f / 60);
    EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    e.Step(1.f / 60);  // still held: the next one closes
    EXPECT_FALSE(b->activeSelf());
    e.Step(1.f / 60);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(back->ActivePopupList.empty());
}

TEST_F(BackKeyFixture, PopupHiddenByItsOwnButtonLeavesTheListNextFrame) {
    b->SetActive(false);
    e.Step(1.f / 60);
    ASSERT_EQ(back->ActivePopupList.size(), 2u);
    EXPECT_EQ(back->ActivePopupList[0].Get(), c);
    EXPECT_EQ(back->ActivePopupList[1].Get(), a);
    // A released key closes nothing.
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(BackKeyFixture, RemoveAllHidesEveryPopupAndTheWalkDropsThemOverFrames) {
    back->RemoveAllPopup();
    for (GameObject* p : {a, b, c}) EXPECT_FALSE(p->activeSelf());
    EXPECT_TRUE(Log::Contains("여기 들어오나"));
    // One walk skips the entry that slid into a removed one's place; the list empties within two frames.
    e.Step(1.f / 60);
    EXPECT_EQ(back->ActivePopupList.size(), 1u);
    e.Step(1.f / 60);
    EXPECT_TRUE(back->ActivePopupList.empty());
}

TEST_F(BackKeyFixture, DestroyedPopupIsDroppedAndTheKeyThenClosesTheNextOne) {
    Destroy(c);
    e.Step(1.f / 60);
    Input::FeedKey("Escape", true);
    e.Step(1.f / 60);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
}

TEST(FocusSwitcherTest, FocusMovesLayersAndNoneSwitchesTheCameraOff) {
    Engine e;
    FocusSwitcher* fs = FocusSwitcher::Instance();
    GameObject* cam = GameObject::Create("FocusCamera");
    cam->SetActive(false);
    fs->FocusCamera = cam;
    GameObject* target = GameObject::Create("Target");
    target->layer = 5;

    fs->SetFocused(nullptr);  // nothing focused: on, then off again
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_TRUE(Log::Contains("여기를 /232 듯?"));

    fs->SetFocused(target);
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(target->layer, LayerMask::NameToLayer("Focused"));
    EXPECT_EQ(fs->savedLayer, 5);

    GameObject* other = GameObject::Create("Other");
    fs->SetFocused(other);
    EXPECT_EQ(target->layer, 5);

    fs->SetEnabled(false);
    EXPECT_EQ(other->layer, 0);
    EXPECT_EQ(fs->focusedObject.Get(), nullptr);
    EXPECT_TRUE(cam->activeSelf());
}
