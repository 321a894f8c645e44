/*
 * Forwards a component's calls to its game object and to the current engine, which holds the
 * routines and timers. Timers are entries in the engine's invokes_ list, matched by owner and
 * name; cancelling marks them dead, and the engine erases them when it compacts its lists.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/util/Log.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}
const std::string& Component::tag() const {
    return owner_->tag;
}
bool Component::CompareTag(const std::string& t) const {
    return owner_->tag == t;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag is set first because the engine's calls below read it to update the phase lists. On
    // an inactive object the change stops here, without hooks.
    enabled_ = on;
    if (destroyed_ || !owner_->activeInHierarchy()) return;
    Engine& e = Engine::Current();
    if (on)
        e.ComponentBecameActive(this);
    else
        e.ComponentBecameInactive(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The object must be active, but a disabled component on an active object may still start one.
    if (destroyed_ || !owner_->activeInHierarchy()) {
        Log::Error("a routine cannot start on the inactive object " + owner_->name);
        return {};
    }
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle h) {
    if (h) Engine::Current().StopRoutine(h.id);
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(this);
}

void Component::Invoke(const std::string& name, std::function<void()> fn, float delay) {
    InvokeRepeating(name, std::move(fn), delay, -1);
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate) {
    if (destroyed_) return;
    Engine& e = Engine::Current();
    // A negative delay counts as 0: at time 10, a delay of -2 is due at 10 and one of 3 at 13.
    e.invokes_.push_back({this, name, std::move(fn), e.time_.time + std::max(0.f, delay), rate});
}

void Component::CancelInvoke() {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this) inv.dead = true;
}

void Component::CancelInvoke(const std::string& name) {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this && inv.name == name) inv.dead = true;
}

bool Component::IsInvoking(const std::string& name) const {
    for (auto& inv : Engine::Current().invokes_)
        if (inv.owner == this && inv.name == name && !inv.dead) return true;
    return false;
}

}  // namespace engine
