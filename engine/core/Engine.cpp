/*
 * Runs the game one frame at a time: Step advances the clocks, does the fixed steps, queued
 * Starts, updates, timers and routines, lets the modules finish the frame, then destroys objects,
 * switches scene and compacts lists. Components enter through ComponentBecameActive, which runs
 * Awake and OnEnable and queues Start; once started they sit in phase lists sorted by creation
 * order. Freed objects and components leave null slots in objects_ and components_ until
 * CompactLists, so loops over them test for null. One engine is current at a time, and the free
 * functions act on it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine() {
    if (gCurrent) Log::Warning("a second engine replaces the current one");
    gCurrent = this;
}

Engine::~Engine() {
    // Tear down like an unload of everything, persistent objects included: hooks run, nothing is created.
    unloading_ = true;
    for (auto& o : objects_)
        if (o && !o->transform().parent()) o->persistent_ = false;
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(r);
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    // moduleOrder_ holds raw pointers into modules_, so it is emptied before the modules go.
    moduleOrder_.clear();
    modules_.clear();
    // A newer engine may have taken over as current; its pointer is left alone.
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

Vec2 Engine::WindowToCanvas(Vec2 windowPixel) const {
    // Modules are asked in their order, and the first to answer true ends the search.
    for (EngineModule* m : moduleOrder_)
        if (m->MapWindowToCanvas(windowPixel)) break;
    return windowPixel;
}

void Engine::RebuildModuleOrder() {
    moduleOrder_.clear();
    for (auto& [type, m] : modules_) moduleOrder_.push_back(m.get());
    // The sort is stable, so modules with equal Order() keep the order they have in modules_.
    std::stable_sort(moduleOrder_.begin(), moduleOrder_.end(),
                     [](EngineModule* a, EngineModule* b) { return a->Order() < b->Order(); });
}

// ---- objects ----------------------------------------------------------------------------------------

GameObject* Engine::NewObject(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> obj(new GameObject());
    GameObject* raw = obj.get();
    raw->name = name;
    // The index must match the slot the object is about to take, as FreeTree empties objects_ by
    // it.
    raw->listIndex_ = objects_.size();
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        parent->ChildrenChanged();
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    }
    return raw;
}

void Engine::RegisterComponent(Component* c) {
    c->listIndex_ = components_.size();
    // The number only grows, so a newer component runs after older ones in each phase list.
    c->order_ = nextComponentOrder_++;
    components_.push_back(c);
}

// Brings a component to life as far as its state allows: Awake once, then OnEnable if it is
// enabled, then a place in the start queue. Safe to repeat, since awoken_, enableCalled_ and
// startQueued_ each stop a second run.
void Engine::ComponentBecameActive(Component* c) {
    if (c->destroyed_) return;
    // A started component takes part in the frame's phases from now on, whatever its hooks do below.
    UpdatePhases(c);
    // During Instantiate the component is only noted; the outermost Instantiate calls this method
    // again once the tree is whole.
    if (buildingDepth_ > 0) {
        awakeQueue_.emplace_back(c);
        return;
    }
    GameObject* owner = c->owner_;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off, and then OnEnable
        // must not follow.
        if (c->destroyed_ || !owner->activeInHierarchy()) return;
    }
    if (!c->enabled_ || c->enableCalled_) return;
    // Set before the hook, so a nested activation from inside OnEnable does not run it twice.
    c->enableCalled_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_ && c->isActiveAndEnabled()) QueueStart(c);
}

void Engine::ComponentBecameInactive(Component* c) {
    UpdatePhases(c);
    // A component that goes inactive before its first frame waits for its next activation to be queued
    // again (pooled objects that are made and put away at once wait in no queue).
    if (c->startQueued_) {
        // The entry stays in startQueue_, but with the ticket cleared it no longer matches.
        // Enabled with ticket 7, disabled, then enabled with ticket 8, the component has two
        // entries and RunStarts honours only the one with 8.
        c->startQueued_ = false;
        c->startTicket_ = 0;
    }
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    // Disabling a component alone leaves its routines running; they stop when the object is
    // inactive.
    if (!c->owner_->activeInHierarchy()) StopRoutinesOf(c);
}

void Engine::QueueStart(Component* c) {
    c->startQueued_ = true;
    c->startTicket_ = nextStartTicket_++;
    // Ticket 0 means not queued, so the counter skips it when it wraps.
    if (nextStartTicket_ == 0) nextStartTicket_ = 1;
    startQueue_.push_back({Ref<Component>(c), c->startTicket_});
}

size_t Engine::pendingStartCount() const {
    size_t n = 0;
    // Entries whose component is gone or whose ticket is stale are still in the queue and are not
    // counted.
    for (const StartEntry& s : startQueue_)
        if (Component* c = s.component.Get(); c && c->startQueued_ && c->startTicket_ == s.ticket) ++n;
    return n;
}

// Start of components that became active since the last frame, in the order they were enabled. A
// component made by a Start waits for the next frame.
void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<StartEntry> starts;
    // The queue is swapped out, so components queued by a Start below land in the fresh queue and
    // wait.
    starts.swap(startQueue_);
    for (const StartEntry& s : starts) {
        Component* c = s.component.Get();
        if (!c || c->IsDestroyed() || !c->startQueued_ || c->startTicket_ != s.ticket) continue;
        if (!c->isActiveAndEnabled()) {
            startQueue_.push_back(s);  // still waiting for its first active frame
            continue;
        }
        c->startQueued_ = false;
        c->startTicket_ = 0;
        // Marked started before the hook runs, so UpdatePhases can list the component and it gets
        // its Update in this same frame.
        c->started_ = true;
        UpdatePhases(c);
        c->Start();
    }
}

// ---- phase lists ----

void Engine::UpdatePhases(Component* c) {
    // The phases the component belongs in now: none unless it is started, active, enabled and has
    // a type record. The lists change only where the bits differ: from 2 to 6 it joins
    // lateUpdates_ and keeps its place in updates_.
    uint8_t want = c->started_ && c->isActiveAndEnabled() && c->type_ ? c->type_->phases() : 0;
    uint8_t have = c->phases_;
    if (want == have) return;
    c->phases_ = want;
    auto apply = [&](uint8_t bit, PhaseList& list) {
        if ((want & bit) == (have & bit)) return;
        if (want & bit)
            JoinPhase(list, c);
        else
            LeavePhase(list, c);
    };
    apply(kPhaseFixedUpdate, fixedUpdates_);
    apply(kPhaseUpdate, updates_);
    apply(kPhaseLateUpdate, lateUpdates_);
}

void Engine::JoinPhase(PhaseList& list, Component* c) {
    // Entries are sorted by order_, so a component that left and comes back before the next
    // clean-up finds its own hole and refills it.
    auto it = list.Find(c->order_);
    if (it != list.entries.end() && it->order == c->order_) {
        if (!it->component) --list.holes;
        it->component = c;
        return;
    }
    size_t at = static_cast<size_t>(it - list.entries.begin());
    list.entries.insert(it, {c->order_, c});
    // Joining before the walk's position: the walk has passed that place already and must not revisit.
    if (list.walking && at <= list.cursor) ++list.cursor;
}

void Engine::LeavePhase(PhaseList& list, Component* c) {
    auto it = list.Find(c->order_);
    if (it == list.entries.end() || it->order != c->order_ || !it->component) return;
    // The entry becomes a hole instead of being erased, so positions do not shift under a walk in
    // progress.
    it->component = nullptr;
    ++list.holes;
}

void Engine::WalkPhase(PhaseList& list, void (Component::*hook)()) {
    // Holes are cleared out here, before the cursor starts to count.
    if (list.holes > 0) {
        std::erase_if(list.entries, [](const PhaseList::Entry& e) { return !e.component; });
        list.holes = 0;
    }
    // With thousands of components in a list, each one and its owner are usually out of the cache by the
    // time the walk reaches them: the walk asks for them a few places ahead (the component first, its
    // owner once the component has arrived), so the waits overlap instead of queuing. The asks change
    // nothing; a list that changes under the walk only makes them useless.
    constexpr size_t kAheadComponent = 8, kAheadOwner = 4;
    list.walking = true;
    // The size is read again at each step, so a component that joins behind the cursor's entry
    // during the walk is still reached.
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
        const size_t n = list.entries.size();
        if (list.cursor + kAheadComponent < n)
            if (const Component* ahead = list.entries[list.cursor + kAheadComponent].component)
                __builtin_prefetch(ahead);
        if (list.cursor + kAheadOwner < n)
            if (const Component* ahead = list.entries[list.cursor + kAheadOwner].component) {
                // The owner's transform and flags lie past its name and tag.
                const char* owner = reinterpret_cast<const char*>(ahead->owner_);
                __builtin_prefetch(owner + 64);
                __builtin_prefetch(owner + 128);
                __builtin_prefetch(owner + 192);
            }
        // Checked at the moment of the call, because an earlier hook in this walk may have
        // switched the component or its object off.
        if (Component* c = list.entries[list.cursor].component; c && c->started_ && c->isActiveAndEnabled())
            (c->*hook)();
    }
    list.walking = false;
}

// Builds a copy of a template and returns its root, or nullptr with a logged error while a scene
// unloads or when the template has no build function. Builds may nest: buildingDepth_ counts them,
// and hooks run when the outermost one ends.
GameObject* Instantiate(const Template& t, Transform* parent, const Vec3* position) {
    Engine& e = Engine::Current();
    if (e.unloading_) {
        Log::Error("nothing may be created while a scene unloads: " + t.name);
        return nullptr;
    }
    if (!t.build) {
        Log::Error("instantiate of an empty template: " + t.name);
        return nullptr;
    }
    // The tree is built with its hooks held back; Awake and OnEnable run once it is whole.
    ++e.buildingDepth_;
    GameObject* root = e.NewObject(t.name + "(Clone)", parent);
    if (!t.active) root->SetActive(false);
    t.build(*root);
    // The position is set before the held-back hooks run, so Awake already sees it.
    if (position) root->transform().SetPosition(*position);
    if (--e.buildingDepth_ == 0) {
        // Hooks may instantiate more objects, which fill and empty e.awakeQueue_ again; walking a
        // separate vector keeps this loop valid.
        std::vector<Ref<Component>> queue;
        queue.swap(e.awakeQueue_);
        for (auto& ref : queue) {
            Component* c = ref.Get();
            // An earlier hook in the queue may have destroyed or deactivated this one.
            if (!c || c->IsDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
            e.ComponentBecameActive(c);
        }
    }
    return root;
}

void Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    Engine& e = Engine::Current();
    // The delay counts in scaled time, so it stands still while the game is stopped. Without a
    // delay the object lives on until the end of the frame.
    if (delay > 0) {
        e.delayedDestroys_.push_back({Ref<GameObject>(obj), e.time_.time + delay});
        return;
    }
    e.MarkDestroy(obj);
}

void DestroyImmediate(GameObject* obj) {
    if (obj) Engine::Current().DestroyNow(obj);
}

void DestroyChildren(GameObject* parent) {
    if (!parent) return;
    // A copy of the child list is walked, so changes to the parent's own list do not disturb the
    // loop.
    for (Transform* child : std::vector<Transform*>(parent->transform().children()))
        Destroy(child->gameObject());
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Transform* root = &obj->transform();
    while (root->parent()) root = root->parent();
    // The mark goes on the root because UnloadScene looks at roots alone; the whole tree is kept
    // with it.
    root->gameObject()->persistent_ = true;
}

void Engine::MarkDestroy(GameObject* obj) {
    // A second request for the same object is ignored.
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    destroyQueue_.emplace_back(obj);
}

// Runs the final hooks of a tree, parent before children, without freeing anything. A component
// that was enabled gets OnDisable first, and one that never awoke gets no OnDestroy.
void Engine::RunDestroyHooks(GameObject* obj) {
    // Walked by index with the size read again, since a hook may add components and move the
    // vector's storage.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->destroyed_) continue;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        // Set before UpdatePhases, which then takes the component out of its phase lists.
        c->destroyed_ = true;
        UpdatePhases(c);
        StopRoutinesOf(c);
        RemoveInvokesOf(c);
        if (c->awoken_) c->OnDestroy();
    }
    auto children = obj->transform_.children();
    for (Transform* child : children) RunDestroyHooks(child->gameObject());
}

// Frees a tree from the leaves up. Modules hear of each object while it and its components still
// exist.
void Engine::FreeTree(GameObject* obj) {
    auto children = obj->transform_.children();
    for (Transform* child : children) FreeTree(child->gameObject());
    for (EngineModule* m : std::vector<EngineModule*>(moduleOrder_)) m->OnObjectDestroyed(*obj);
    for (auto& c : obj->components_) {
        c->destroyed_ = true;
        UpdatePhases(c.get());
        // The slot is emptied, not erased, so the listIndex_ of other components stays right until
        // CompactLists.
        components_[c->listIndex_] = nullptr;
    }
    if (Transform* p = obj->transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj->transform_), sib.end());
        p->ChildrenChanged();
    }
    obj->transform_.parent_ = nullptr;
    obj->transform_.listener_ = nullptr;
    obj->transform_.children_.clear();
    size_t index = obj->listIndex_;
    objects_[index].reset();
    needsCompact_ = true;
}

void Engine::DestroyNow(GameObject* obj) {
    Ref<GameObject> ref(obj);
    obj->destroyPending_ = true;
    RunDestroyHooks(obj);
    // A hook may have destroyed this same object already; the Ref tells, and the tree is not freed
    // twice.
    if (GameObject* alive = ref.Get()) FreeTree(alive);
}

void Engine::FlushDestroys() {
    double now = time_.time;
    // The small margin absorbs rounding, so a destroy due at 2.000001 goes at time 2. Due objects
    // only join the queue here and die in the loop below.
    for (auto& d : delayedDestroys_)
        if (d.due <= now + 1e-5)
            if (GameObject* o = d.object.Get()) MarkDestroy(o);
    std::erase_if(delayedDestroys_,
                  [now](const DelayedDestroy& d) { return d.due <= now + 1e-5 || !d.object; });
    // Hooks may destroy more objects; go on until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyQueue_);
        for (auto& r : batch)
            if (GameObject* o = r.Get()) DestroyNow(o);
    }
}

// Closes the gaps left by freed objects and components, keeping their order. With slots A, empty,
// B, the second survivor B moves to slot 1 and its listIndex_ becomes 1. Cancelled timers are
// erased here too.
void Engine::CompactLists() {
    if (needsCompact_) {
        size_t w = 0;
        for (size_t r = 0; r < objects_.size(); ++r)
            if (objects_[r]) {
                objects_[r]->listIndex_ = w;
                if (w != r) objects_[w] = std::move(objects_[r]);
                ++w;
            }
        objects_.resize(w);
        w = 0;
        for (size_t r = 0; r < components_.size(); ++r)
            if (components_[r]) {
                components_[r]->listIndex_ = w;
                components_[w++] = components_[r];
            }
        components_.resize(w);
        needsCompact_ = false;
    }
    std::erase_if(invokes_, [](const InvokeEntry& i) { return i.dead; });
}

// ---- scenes ------------------------------------------------------------------------------------------

void Engine::RegisterScene(int index, std::function<void()> builder) {
    scenes_[index] = std::move(builder);
}

void Engine::LoadScene(int index) {
    if (!scenes_.count(index)) {
        Log::Error("no scene with build index " + std::to_string(index));
        return;
    }
    // Only the request is noted; Step carries it out at the end of the frame, and a later request
    // in the same frame replaces it.
    pendingScene_ = index;
}

// Destroys the roots not marked persistent, with their trees. unloading_ makes Instantiate refuse
// while the hooks run.
void Engine::UnloadScene() {
    unloading_ = true;
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->transform().parent() && !o->persistent_) roots.push_back(o.get());
    // Refs, because the hooks of one root may destroy another before its turn.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* o = r.Get()) DestroyNow(o);
    destroyQueue_.clear();
    delayedDestroys_.clear();
    unloading_ = false;
}

void Engine::LoadSceneNow(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        Log::Error("no scene with build index " + std::to_string(index));
        return;
    }
    UnloadScene();
    CompactLists();
    // Set before the builder runs, so code called by it already reads the new index.
    activeScene_ = index;
    it->second();
}

void SceneManager::LoadScene(int index) {
    Engine::Current().LoadScene(index);
}
int SceneManager::GetActiveSceneIndex() {
    return Engine::Current().activeScene();
}
void Application::Quit() {
    Engine::Current().RequestQuit();
}

void Engine::SendApplicationPause(bool paused) {
    // Walked by index, as a hook may add components and grow the list.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

// ---- finds -------------------------------------------------------------------------------------------

GameObject* FindGameObject(const std::string& name) {
    // The first match in creation order wins; inactive objects and those waiting to be destroyed
    // are passed over.
    for (auto& o : Engine::Current().objects_)
        if (o && o->activeInHierarchy() && !o->IsDestroying() && o->name == name) return o.get();
    return nullptr;
}

GameObject* FindWithTag(const std::string& tag) {
    for (auto& o : Engine::Current().objects_)
        if (o && o->activeInHierarchy() && !o->IsDestroying() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Current().objects_)
        if (o && o->activeInHierarchy() && !o->IsDestroying() && o->tag == tag) out.push_back(o.get());
    return out;
}

int LayerMask::NameToLayer(const std::string& name) {
    if (name == "Default") return 0;
    if (name == "UI") return 5;
    if (name == "Focused") return 8;
    // Unknown names give -1, which is no valid layer.
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    switch (layer) {
        case 0:
            return "Default";
        case 5:
            return "UI";
        case 8:
            return "Focused";
        default:
            return "";
    }
}

// ---- the frame ---------------------------------------------------------------------------------------

void Engine::Step(float dt) {
    TimeState& t = time_;
    if (!(dt >= 0)) dt = 0;  // also catches NaN
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    // Any entry in stops freezes scaled time, whatever timeScale says; unscaled time goes on.
    float scale = t.stops.empty() ? t.timeScale : 0.f;
    // The cap applies before the scale: with a cap of 0.1 and a scale of 2, a dt of 0.5 gives 0.2.
    t.deltaTime = std::min(dt, t.maximumDeltaTime) * scale;
    t.time += t.deltaTime;
    // Moves a fifth of the way to the newest value each frame, which evens out spikes.
    t.smoothDeltaTime += (t.deltaTime - t.smoothDeltaTime) * 0.2f;

    input_.BeginFrame();

    // Fixed steps: as many as the scaled time calls for.
    t.fixedAccumulator += t.deltaTime;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The margin
    // keeps rounding from putting off a step that is due.
    while (t.fixedAccumulator >= t.fixedDeltaTime - 1e-7) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        WalkPhase(fixedUpdates_, &Component::FixedUpdate);
        for (EngineModule* m : std::vector<EngineModule*>(moduleOrder_)) m->PhysicsStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        ResumeRoutines(WaitKind::FixedStep);
    }

    // Starts come before the update walk, so Start precedes a component's first Update.
    RunStarts();
    WalkPhase(updates_, &Component::Update);
    RunInvokes();
    ResumeRoutines(WaitKind::None);
    WalkPhase(lateUpdates_, &Component::LateUpdate);

    // Modules may be created inside a phase (a click handler starts the first tween): walk a copy.
    for (EngineModule* m : std::vector<EngineModule*>(moduleOrder_)) m->LateFrame();
    for (EngineModule* m : std::vector<EngineModule*>(moduleOrder_)) m->Render();
    ResumeRoutines(WaitKind::EndOfFrame);
    for (EngineModule* m : std::vector<EngineModule*>(moduleOrder_)) m->EndFrame();

    // Destroys come after the modules have finished the frame, so objects marked during it could
    // still be drawn.
    FlushDestroys();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before the load, so a LoadScene called by the new scene's builder is kept for
        // the next frame.
        pendingScene_ = -1;
        LoadSceneNow(index);
    }
    CompactLists();
}

}  // namespace engine
