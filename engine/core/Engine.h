// The engine: owner of every game object, the frame loop and the services that components reach through
// static accessors (Time, Input, scenes, finds). One engine is current at a time; tests make one per test
// and drive it with Step(dt).
//
// Frame order of Step: input; as many fixed steps as the scaled time calls for, each running FixedUpdate,
// the physics step with its contact events, then the fixed-step waits; Start of new components; Update;
// Invoke timers and routine resumes; LateUpdate; modules' late work (tweens, animators, camera); rendering;
// end-of-frame waits; deferred destroys; a pending scene load.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// A part of the engine that takes its turn in the frame (physics, tweens, rendering, audio...).
// Modules are created on first use with Engine::Module<T>() and live as long as the engine.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void PhysicsStep(float /*fixedDt*/) {}
    virtual void LateFrame() {}  // after LateUpdate: tweens, animators, camera follow
    virtual void Render() {}
    virtual void EndFrame() {}
    // An object is about to be freed (its components' OnDestroy has run).
    virtual void OnObjectDestroyed(GameObject&) {}
    // Window pixels (as the window's mouse events give them) to canvas units: the module that owns the
    // window maps the point and returns true; the others leave it alone.
    virtual bool MapWindowToCanvas(Vec2& /*point*/) const { return false; }
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
};

// A named factory that builds an object tree. Instantiate names the copy "<name>(Clone)".
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    bool active = true;  // whether the root starts active
    explicit operator bool() const { return static_cast<bool>(build); }
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of dt real seconds.
    void Step(float dt);

    // Scenes by build index. LoadScene takes effect at the end of the frame.
    void RegisterScene(int index, std::function<void()> builder);
    void LoadScene(int index);
    // Loads at once (start-up and tests); must not be called from inside a frame.
    void LoadSceneNow(int index);
    int activeScene() const { return activeScene_; }
    bool IsUnloading() const { return unloading_; }

    template <class T>
    T& Module() {
        auto it = modules_.find(std::type_index(typeid(T)));
        if (it != modules_.end()) return static_cast<T&>(*it->second);
        auto m = std::make_unique<T>();
        T& ref = *m;
        modules_.emplace(std::type_index(typeid(T)), std::move(m));
        RebuildModuleOrder();
        return ref;
    }
    template <class T>
    T* FindModule() {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    // Window pixels to canvas units through the module that owns the window; unchanged while none does.
    Vec2 WindowToCanvas(Vec2 windowPixel) const;
    // Sends OnApplicationPause / OnApplicationFocus to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Counts for tests and benchmarks.
    size_t objectCount() const { return objects_.size(); }
    size_t componentCount() const { return components_.size(); }
    // Components that this frame's Update phase walks (started, active, enabled, with an Update), and
    // components still waiting for their Start.
    size_t updateListCount() const { return updates_.entries.size() - updates_.holes; }
    size_t pendingStartCount() const;
    size_t routineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend GameObject* Instantiate(const Template&, Transform*, const Vec3*);
    friend void Destroy(GameObject*, float);
    friend void DestroyImmediate(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    friend struct RoutineHandle;
    friend void detail::SetCurrentWait(WaitState);
    template <class T>
    friend T* FindObjectOfType();
    template <class T>
    friend std::vector<T*> FindObjectsOfType();
    friend GameObject* FindGameObject(const std::string&);
    friend GameObject* FindWithTag(const std::string&);
    friend std::vector<GameObject*> FindGameObjectsWithTag(const std::string&);

    struct RoutineEntry {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        long suspendFrame;
        double suspendTime, suspendRealtime;
        bool dead = false, running = false;
    };
    struct InvokeEntry {
        Component* owner;
        std::string name;
        std::function<void()> fn;
        double due;
        float rate;  // < 0: once
        bool dead = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    struct StartEntry {
        Ref<Component> component;
        uint32_t ticket;
    };
    // The components that take part in one per-frame phase: started, active, enabled and overriding the
    // phase's hook, in creation order. Components leave as holes (compacted before the next walk) and
    // join at their place; one that joins after the walk's position during a walk is reached by it.
    struct PhaseList {
        struct Entry {
            uint64_t order;
            Component* component;
        };
        std::vector<Entry> entries;
        size_t cursor = 0;
        std::vector<Entry>::iterator Find(uint64_t order) {
            return std::lower_bound(entries.begin(), entries.end(), order,
                                    [](const Entry& e, uint64_t o) { return e.order < o; });
        }
        size_t holes = 0;
        bool walking = false;
    };

    GameObject* NewObject(const std::string& name, Transform* parent);
    void RegisterComponent(Component* c);
    void ComponentBecameActive(Component* c);
    void ComponentBecameInactive(Component* c);
    // Brings the component's phase list entries in line with its state (started, active and enabled).
    void UpdatePhases(Component* c);
    void JoinPhase(PhaseList& list, Component* c);
    void LeavePhase(PhaseList& list, Component* c);
    void WalkPhase(PhaseList& list, void (Component::*hook)());
    void QueueStart(Component* c);
    void RunStarts();
    void MarkDestroy(GameObject* obj);
    void DestroyNow(GameObject* obj);
    void RunDestroyHooks(GameObject* obj);
    void FreeTree(GameObject* obj);
    void FlushDestroys();
    void UnloadScene();
    void CompactLists();
    void RebuildModuleOrder();

    RoutineHandle StartRoutine(Component* owner, Routine r);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component* owner);
    bool RoutineAlive(uint64_t id) const;
    void ResumeEntry(RoutineEntry& e);
    bool WaitReady(const RoutineEntry& e) const;
    void ResumeRoutines(WaitKind only);
    void RunInvokes();
    void RemoveInvokesOf(Component* owner);

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; nulls compacted at frame end
    std::vector<Component*> components_;                // creation order; nulls compacted at frame end
    std::vector<StartEntry>
        startQueue_;  // components waiting for their Start, in the order they were enabled
    PhaseList fixedUpdates_, updates_, lateUpdates_;
    uint64_t nextComponentOrder_ = 1;
    uint32_t nextStartTicket_ = 1;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    std::map<int, std::function<void()>> scenes_;
    RoutineEntry* runningRoutine_ = nullptr;
    uint64_t nextRoutineId_ = 1;
    uint64_t nextObjectOrder_ = 1;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int buildingDepth_ = 0;
    std::vector<Ref<Component>> awakeQueue_;  // components added while a template builds
    bool unloading_ = false;
    bool quit_ = false;
    bool needsCompact_ = false;
    TimeState time_;
    InputState input_;
};

// Builds a copy of a template under `parent` (nullptr: scene root), optionally at a world position.
// Awake and OnEnable of an active copy run inside this call, after the whole tree is built.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr, const Vec3* position = nullptr);
inline GameObject* Instantiate(const Template& t, Transform* parent, Vec3 position) {
    return Instantiate(t, parent, &position);
}
// Destroys an object and its children at the end of the frame, or after `delay` seconds of scaled time.
// A second call does nothing.
void Destroy(GameObject* obj, float delay = 0);
inline void Destroy(Component* c, float delay = 0) {
    if (c) Destroy(c->gameObject(), delay);
}
void DestroyImmediate(GameObject* obj);
// Destroys every object below `parent` (inactive ones included) as Destroy does; the parent stays.
void DestroyChildren(GameObject* parent);
// Marks a root object to survive scene loads.
void DontDestroyOnLoad(GameObject* obj);

// Finds over active objects, in creation order.
GameObject* FindGameObject(const std::string& name);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
template <class T>
T* FindObjectOfType() {
    for (Component* c : Engine::Current().components_)
        if (c && !c->IsDestroyed() && c->gameObject()->activeInHierarchy())
            if (auto* t = ComponentAs<T>(c)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : Engine::Current().components_)
        if (c && !c->IsDestroyed() && c->gameObject()->activeInHierarchy())
            if (auto* t = ComponentAs<T>(c)) out.push_back(t);
    return out;
}

// Scene shortcuts on the current engine.
namespace SceneManager {
void LoadScene(int index);
int GetActiveSceneIndex();
}  // namespace SceneManager

namespace Application {
void Quit();
}  // namespace Application

// Named layers ("Default" 0, "UI" 5, "Focused" 8); unknown names give -1.
namespace LayerMask {
int NameToLayer(const std::string& name);
std::string LayerToName(int layer);
}  // namespace LayerMask

}  // namespace engine
