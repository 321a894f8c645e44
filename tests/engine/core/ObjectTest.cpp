/*
 * Covers the object model: weak references, the transform tree, templates, lookups by name, tag
 * and type, and scene changes. Each test builds a small tree in its own Engine and checks what the
 * lookups return as objects are deactivated, moved or destroyed. Two rules run through many of
 * them: Destroy takes effect only at the end of a Step, and an object counts as active only if its
 * parents are active too. Where hook order matters, a Journal declared before the Engine records
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TestRecorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {
// Marker and Other differ only so that lookups by type have something to find and something to
// pass over. PhaseListTest.cpp has an Other of its own; the unnamed namespace keeps the two types
// apart when both are linked into one program.
struct Marker : Component {
    int value = 0;
};
struct Other : Component {};
}  // namespace

TEST(Ref, ReadsEmptyOnceTheObjectIsDestroyedAndSlotsAreReused) {
    Engine e;
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    // A reference to a component empties together with the object that owns it.
    Ref<Marker> rm(a->AddComponent<Marker>());
    Destroy(a);
    EXPECT_TRUE(ra) << "destroy takes effect at the end of the frame";
    e.Step(0.016f);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rm);
    // A new object may take the freed slot; the old reference must still read as empty.
    GameObject* b = GameObject::Create("b");
    EXPECT_FALSE(ra);
    // The new object's own reference must resolve, even if it shares a slot with the old one.
    EXPECT_EQ(Ref<GameObject>(b).Get(), b);
}

TEST(Transform, WorldPositionRotationAndScaleCompose) {
    Engine e;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // The child's local point is scaled, then rotated, then moved by the parent: (1, 0) becomes
    // (2, 0), a quarter turn makes it (0, 2), and adding the parent's position gives (10, 2).
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // SetPosition takes a world position and works back through the parent: (0, 0) is (-10, 0)
    // from the parent, (0, 10) once the turn is undone, and (0, 5) locally after dividing by the
    // scale of 2.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().position().y, 0, 1e-4);
    // The child's own scale was left alone, so the 2 comes entirely from the parent.
    EXPECT_FLOAT_EQ(child->transform().lossyScale().x, 2);
    // Reparenting keeps the world position when asked.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST(Transform, SiblingOrderAndPathFind) {
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    // Moves b ahead of a, which pushes a from index 0 to 1.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    // Each part of the path names a direct child of the object found before it. c lies under b, so
    // "a/c" gives null.
    EXPECT_EQ(root->transform().Find("b/c"), &c->transform());
    EXPECT_EQ(root->transform().Find("a/c"), nullptr);
    // A parent cannot become its own descendant's child.
    root->transform().SetParent(&c->transform());
    // The call is refused and root stays without a parent; c sits below root through b, so
    // accepting it would close a loop in the tree.
    EXPECT_EQ(root->transform().parent(), nullptr);
}

TEST(Templates, CopiesAreNamedCloneAndAwakeRunsAfterTheWholeTreeIsBuilt) {
    Journal j;
    Engine e;
    // The function builds the copy's contents on the root it is handed. Outside a template,
    // AddComponent on an active object wakes the component at once; here the hooks are held back
    // until the function returns, so Awake can count on the whole tree. The root then wakes before
    // its child.
    Template t{"Monster", [&](GameObject& root) {
                   root.AddComponent<Recorder>(&j, "root");
                   GameObject* child = GameObject::Create("Body", &root.transform());
                   child->AddComponent<Recorder>(&j, "child");
                   j.Add("built");
               }};
    Vec3 at{3, 4, 0};
    GameObject* copy = Instantiate(t, nullptr, at);
    EXPECT_EQ(copy->name, "Monster(Clone)");
    EXPECT_EQ(j.Join(), "built root.Awake root.OnEnable child.Awake child.OnEnable");
    EXPECT_EQ(copy->transform().position(), at);
    // An inactive template wakes nothing until it is shown.
    j.calls.clear();
    // The trailing false makes copies start inactive.
    Template hidden{"Popup", [&](GameObject& root) { root.AddComponent<Recorder>(&j, "popup"); }, false};
    GameObject* p = Instantiate(hidden);
    EXPECT_TRUE(j.calls.empty());
    p->SetActive(true);
    EXPECT_EQ(j.Join(), "popup.Awake popup.OnEnable");
}

TEST(Finds, SeeActiveObjectsOnlyInCreationOrder) {
    Engine e;
    GameObject* a = GameObject::Create("same");
    GameObject* b = GameObject::Create("same");
    GameObject* c = GameObject::Create("third");
    a->tag = b->tag = c->tag = "Monster";
    auto* ma = a->AddComponent<Marker>();
    auto* mb = b->AddComponent<Marker>();
    c->AddComponent<Other>();
    // Two objects share this name, and the one created first wins while it is active.
    EXPECT_EQ(FindGameObject("same"), a);
    EXPECT_EQ(FindObjectOfType<Marker>(), ma);
    a->SetActive(false);
    EXPECT_EQ(FindGameObject("same"), b);
    EXPECT_EQ(FindObjectOfType<Marker>(), mb);
    // The inactive a drops out and the others keep their creation order.
    EXPECT_EQ(FindGameObjectsWithTag("Monster"), (std::vector<GameObject*>{b, c}));
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{mb}));
    // An inactive parent hides its children too.
    GameObject* parent = GameObject::Create("parent");
    GameObject* kid = GameObject::Create("kid", &parent->transform());
    kid->tag = "Item";
    // kid's own flag is still set; it is the parent's state that hides it from both the tag and
    // the name search.
    parent->SetActive(false);
    EXPECT_EQ(FindWithTag("Item"), nullptr);
    EXPECT_EQ(FindGameObject("kid"), nullptr);
}

TEST(Finds, InChildrenWalksDepthFirstBelowTheRootInactiveOnesIncluded) {
    Engine e;
    GameObject* root = GameObject::Create("Label");
    GameObject* first = GameObject::Create("Row", &root->transform());
    GameObject* deep = GameObject::Create("Label", &first->transform());
    GameObject* second = GameObject::Create("Label", &root->transform());
    // Deactivated to show that, unlike FindGameObject, this search also enters inactive branches.
    first->SetActive(false);
    EXPECT_EQ(FindInChildren(root, "Label"), deep);  // not the root; the first row's before the second
    EXPECT_EQ(FindInChildren(first, "Label"), deep);
    EXPECT_EQ(FindInChildren(second, "Label"), nullptr);
    EXPECT_EQ(FindInChildren(root, "none"), nullptr);
    EXPECT_EQ(FindInChildren(nullptr, "Label"), nullptr);

    Ref<GameObject> gone(second);
    // TransformOf and SetActive take a Ref and accept one whose object is gone, so callers need no
    // check of their own.
    EXPECT_EQ(TransformOf(gone), &second->transform());
    SetActive(gone, false);
    EXPECT_FALSE(second->activeSelf());
    Destroy(second);
    e.Step(1.f / 60);
    EXPECT_EQ(TransformOf(gone), nullptr);
    SetActive(gone, true);  // nothing to show, and no crash
}

TEST(Components, GetInChildrenWalksDepthFirstAndSkipsInactiveUnlessAsked) {
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    auto* ma = a->AddComponent<Marker>();
    auto* mb = b->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
    // Passing true brings inactive objects back into the search, so a's marker is first again.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards begins with the object itself, so b's own marker is found.
    EXPECT_EQ(b->GetComponentInParent<Marker>(), mb);
}

TEST(Scenes, LoadAtEndOfFrameKeepsPersistentObjectsAndForbidsCreationWhileUnloading) {
    Engine e;
    int built1 = 0;
    // A non-null placeholder that is never dereferenced. Reading null at the end then proves that
    // the hook ran and that Create returned null, not merely that nothing wrote here.
    GameObject* created = reinterpret_cast<GameObject*>(1);
    struct CreatesOnDestroy : Component {
        GameObject** out;
        explicit CreatesOnDestroy(GameObject** o) : out(o) {}
        // LifecycleTest.cpp shows that a hook may create objects during an ordinary destroy;
        // during a scene unload the same call must give null.
        void OnDestroy() override { *out = GameObject::Create("late"); }
    };
    e.RegisterScene(0, [&] {
        GameObject::Create("scene0 object")->AddComponent<CreatesOnDestroy>(&created);
        GameObject* keep = GameObject::Create("keeper");
        DontDestroyOnLoad(keep);
    });
    e.RegisterScene(1, [&] {
        ++built1;
        GameObject::Create("scene1 object");
    });
    // LoadSceneNow builds scene 0 before returning, while LoadScene only leaves a request, so
    // scene 0 and its objects are still there until the Step ends.
    e.LoadSceneNow(0);
    SceneManager::LoadScene(1);
    EXPECT_EQ(e.activeScene(), 0);
    EXPECT_NE(FindGameObject("scene0 object"), nullptr);
    e.Step(0.016f);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
    EXPECT_EQ(built1, 1);
    EXPECT_EQ(FindGameObject("scene0 object"), nullptr);
    // Marked with DontDestroyOnLoad, so it survives the unload that removes the other object of
    // scene 0.
    EXPECT_NE(FindGameObject("keeper"), nullptr);
    EXPECT_NE(FindGameObject("scene1 object"), nullptr);
    EXPECT_EQ(created, nullptr) << "a hook that runs during the unload creates nothing";
}
