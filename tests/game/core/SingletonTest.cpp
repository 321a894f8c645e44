/*
 * Exercises the shared single-instance managers: how an instance is found, created or refused, how
 * the back key closes popups, and how focus moves an object between layers. Each test owns an
 * engine and advances it by hand, because destruction, key handling and the clean-up of the popup
 * list take effect during a step. The popup tests feed the key first, step, and then read the
 * active flags and the list.
 */
#include <gtest/gtest.h>

#include "core/BackButtonManager.h"
#include "core/DataManager.h"
#include "core/FocusSwitcher.h"
#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

// An empty type is enough, since finding and creating the instance come from the base; the created
// object takes its name from this class.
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
        // New entries go in front: adding A, B, C gives the list C, B, A, and the tests rely on
        // that order.
        for (GameObject* p : {a, b, c}) back->AddActivePopupList(p);
    }
};

}  // namespace

TEST(MonoSingletonTest, CreatesOneObjectNamedAfterTheTypeAndReturnsItAgain) {
    Engine e;
    // Compared as a difference, so objects the engine itself may hold do not matter.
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
    // The destroyed instance goes away during this step. The next call then has to create one,
    // recognisable by the type's name instead of "Placed".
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
    // A non-null marker that is never dereferenced. Finding null at the end proves both that
    // OnDestroy ran and that the instance was refused during the unload.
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
    // The counter is shared by the process, so only its growth is checked. A growth of one over
    // two scenes shows that the second copy did not set the rate again.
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
    // No release is fed, so the key stays down through all three steps.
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
    // Hides the popups but leaves their entries in the list for the walk in later frames.
    back->RemoveAllPopup();
    for (GameObject* p : {a, b, c}) EXPECT_FALSE(p->activeSelf());
    EXPECT_TRUE(Log::Contains("여기 들어오나"));
    // One walk skips the entry that slid into a removed one's place; the list empties within two frames.
    e.Step(1.f / 60);
    // With C, B, A all hidden, index 0 drops C and B slides into its place; index 1 is now A,
    // which is dropped too. B is left for the next frame.
    EXPECT_EQ(back->ActivePopupList.size(), 1u);
    e.Step(1.f / 60);
    EXPECT_TRUE(back->ActivePopupList.empty());
}

TEST_F(BackKeyFixture, DestroyedPopupIsDroppedAndTheKeyThenClosesTheNextOne) {
    // The step without a key lets the dead entry leave the list, so the press that follows is
    // spent on B.
    Destroy(c);
    e.Step(1.f / 60);
    Input::FeedKey("Escape", true);
    e.Step(1.f / 60);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
}

namespace {

// A template copied over the whole canvas (a popup), or a smaller one, or one that lets presses through
// (a transient message).
Template Screen(const char* name, bool whole = true, bool blocks = true) {
    return Template{name, [whole, blocks](GameObject& root) {
                        auto* rt = root.AddComponent<RectTransform>();
                        if (whole)
                            rt->Stretch();
                        else
                            rt->SetSize({300, 200});
                        if (!blocks) root.AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    }};
}

}  // namespace

// Popups that a screen opens over the listed one without listing them (an artifact opened from the
// character screen, a reward notice over the stage popup) close first, newest first; a popup that was
// already open when the listed one opened (a tutorial's talk), a small copy and a message stay.
TEST(BackKeyTest, PopupsOpenedOverTheNewestListedOneCloseFirst) {
    Engine e;
    auto* back = GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* c = &canvas->transform();
    RectTransform* layer = UiFactory::CreateRect(c, "Popup", {720, 1280});
    // The layer fills the canvas, so a stretched popup inside it covers the canvas as well,
    // although it sits one level deeper than the others.
    layer->Stretch();
    GameObject* talk = Instantiate(Screen("Talk"), c);
    GameObject* screen = Instantiate(Screen("Screen"), &layer->transform());
    back->AddActivePopupList(screen);
    GameObject* first = Instantiate(Screen("First"), c);
    GameObject* second = Instantiate(Screen("Second"), c);
    GameObject* small = Instantiate(Screen("Small", false), c);
    GameObject* message = Instantiate(Screen("Message", true, false), c);
    e.Step(1.f / 60);
    // This list goes by what lies over the screen, so the talk is in it: its place among the
    // canvas children comes after the layer. The key makes a further distinction and spares the
    // talk, which was open before the screen was listed. The small copy and the message do not
    // qualify at all.
    EXPECT_EQ(BackButtonManager::PopupCopiesOver(*screen), (std::vector<GameObject*>{second, first, talk}));

    // Press and release are both fed before stepping, and two frames run. The checks after each
    // call show that one press closed exactly one popup over both frames.
    auto press = [&e] {
        Input::FeedKey("Escape", true);
        Input::FeedKey("Escape", false);
        e.Step(1.f / 60);
        e.Step(1.f / 60);
    };
    press();
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    press();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    press();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(back->ActivePopupList.empty());
    for (GameObject* kept : {talk, small, message}) EXPECT_TRUE(kept->activeSelf()) << kept->name;

    // Closing every popup closes the ones opened over a listed popup too; a popup open anywhere counts.
    back->RemoveAllPopup();
    // The list is empty by now, so closing everything leaves the talk alone, yet it still counts
    // as open under this canvas.
    EXPECT_TRUE(back->AnyPopupOpen(canvas->gameObject())) << "the talk is still open";
    talk->SetActive(false);
    // The small copy and the message are still active here, and neither counts as a popup.
    EXPECT_FALSE(back->AnyPopupOpen(canvas->gameObject()));
    GameObject* again = Instantiate(Screen("Again"), &layer->transform());
    back->AddActivePopupList(again);
    // Opened after the listed one and never listed itself, so it can only be closed by way of the
    // popup beneath it.
    GameObject* over = Instantiate(Screen("Over"), c);
    EXPECT_TRUE(back->AnyPopupOpen(nullptr)) << "a listed popup";
    back->RemoveAllPopup();
    EXPECT_FALSE(again->activeSelf());
    EXPECT_FALSE(over->activeSelf());
    EXPECT_FALSE(back->AnyPopupOpen(canvas->gameObject()));
}

TEST(FocusSwitcherTest, FocusMovesLayersAndNoneSwitchesTheCameraOff) {
    Engine e;
    FocusSwitcher* fs = FocusSwitcher::Instance();
    GameObject* cam = GameObject::Create("FocusCamera");
    cam->SetActive(false);
    fs->FocusCamera = cam;
    GameObject* target = GameObject::Create("Target");
    // A value other than the default 0, so that restoring the layer can be told from resetting it.
    target->layer = 5;

    fs->SetFocused(nullptr);  // nothing focused: on, then off again
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_TRUE(Log::Contains("여기를 /232 듯?"));

    fs->SetFocused(target);
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(target->layer, LayerMask::NameToLayer("Focused"));
    EXPECT_EQ(fs->savedLayer, 5);

    GameObject* other = GameObject::Create("Other");
    // Moving the focus has to give the previous object its saved layer back before the new
    // object's layer is saved over it.
    fs->SetFocused(other);
    EXPECT_EQ(target->layer, 5);

    // Disabling restores the layer and forgets the object but leaves the camera on, unlike
    // focusing null, which ends with it off.
    fs->SetEnabled(false);
    EXPECT_EQ(other->layer, 0);
    EXPECT_EQ(fs->focusedObject.Get(), nullptr);
    EXPECT_TRUE(cam->activeSelf());
}
