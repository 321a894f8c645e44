// A behaviour attached to a game object. The engine calls its hooks in a fixed order:
// Awake once when it first becomes active; OnEnable / OnDisable on every change of active-in-hierarchy
// (or of `enabled`); Start once before its first Update, after its creator has set its fields; Update,
// FixedUpdate and LateUpdate while active and enabled; OnDestroy once. Routines and Invoke timers belong
// to a component: routines stop when its object becomes inactive, timers go on and die with it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Active in hierarchy and enabled.
    inline bool isActiveAndEnabled() const;
    // OnDestroy has run (or is running); the object goes at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts of the "3-D" family: trigger enter / exit and collision begin.
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(Collider*) {}
    // Contacts of the "2-D" family.
    virtual void OnTriggerEnter2D(Collider*) {}
    virtual void OnTriggerExit2D(Collider*) {}
    virtual void OnCollisionEnter2D(Collider*) {}

    // The application was sent to the background (true) or came back (false); focus lost / gained.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}

    // Routines. Starting one on an inactive object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();

    // Timers in scaled time, named so that they can be cancelled. A repeating timer fires every `rate`.
    void Invoke(const std::string& name, std::function<void()> fn, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // The record of this component's class (set by AddComponent).
    const ComponentType* type() const { return type_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable has run and OnDisable has not since
    bool destroyed_ = false;
    uint8_t phases_ = 0;        // the engine's phase lists this component is in (ComponentPhase bits)
    uint32_t startTicket_ = 0;  // matches the start queue's entry while one is pending
    uint64_t order_ = 0;        // creation order, the order of every phase
    size_t listIndex_ = 0;      // position in the engine's component list
};

// `c` as a T (nullptr when it is none or c is null), without dynamic_cast once its class has answered.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        const ComponentType* type = c->type();
        return type ? type->Cast<T>(c) : dynamic_cast<T*>(c);
    }
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}
}  // namespace engine
