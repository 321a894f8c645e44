// The routine scheduler and the Invoke timers of the engine.
#include <exception>

#include "engine/core/Engine.h"
#include "engine/util/Log.h"

namespace engine {

// Rethrows the pending exception only to learn its type and log it. Since nothing leaves this
// handler, the coroutine goes on to its final suspend, counts as done, and ResumeEntry then
// destroys it like one that returned.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& ex) {
        Log::Error(std::string("a routine stopped on an error: ") + ex.what());
    } catch (...) {
        Log::Error("a routine stopped on an unknown error");
    }
}

void detail::SetCurrentWait(WaitState w) {
    Engine& e = Engine::Current();
    // An awaiter does not know its own entry, so the wait goes to whichever routine ResumeEntry
    // has marked as running; outside one it is dropped.
    if (e.runningRoutine_) e.runningRoutine_->handle.promise().wait = std::move(w);
}

bool RoutineHandle::await_ready() const noexcept {
    // A finished or unknown id counts as ready, so awaiting it goes straight on without
    // suspending.
    return !Engine::Current().RoutineAlive(id);
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const noexcept {
    detail::SetCurrentWait({WaitKind::Routine, 0, {}, id});
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine r) {
    // From here the entry owns the coroutine frame, which ResumeEntry or one of the stop methods
    // must destroy.
    Routine::Handle h = r.Release();
    if (!h) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = owner;
    entry->handle = h;
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    // Even a routine that ends without waiting yields a non-empty handle.
    RoutineHandle handle{raw->id};
    ResumeEntry(*raw);
    return handle;
}

void Engine::ResumeEntry(RoutineEntry& e) {
    // Resumes nest when a running routine starts another; restoring the previous entry makes the
    // outer routine's next wait land on its own promise.
    RoutineEntry* previous = runningRoutine_;
    runningRoutine_ = &e;
    e.running = true;
    // The old wait is cleared first, so a suspension that sets none reads as None and goes on in a
    // later frame.
    e.handle.promise().wait = {};
    e.handle.resume();
    e.running = false;
    runningRoutine_ = previous;
    e.suspendFrame = time_.frameCount;
    e.suspendTime = time_.time;
    e.suspendRealtime = time_.unscaledTime;
    if (e.dead || e.handle.done()) {
        e.dead = true;
        e.handle.destroy();
        e.handle = {};
    }
}

void Engine::StopRoutine(uint64_t id) {
    for (auto& e : routines_)
        if (e->id == id && !e->dead) {
            e->dead = true;
            // A running coroutine must not have its frame destroyed beneath it, so one that stops
            // itself is only marked dead, and ResumeEntry destroys it once it suspends.
            if (!e->running && e->handle) {
                e->handle.destroy();
                e->handle = {};
            }
        }
}

void Engine::StopRoutinesOf(Component* owner) {
    for (auto& e : routines_)
        if (e->owner == owner && !e->dead) {
            e->dead = true;
            if (!e->running && e->handle) {
                e->handle.destroy();
                e->handle = {};
            }
        }
}

bool Engine::RoutineAlive(uint64_t id) const {
    for (auto& e : routines_)
        if (e->id == id) return !e->dead;
    return false;
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (!e->dead) ++n;
    return n;
}

bool Engine::WaitReady(const RoutineEntry& e) const {
    const WaitState& w = e.handle.promise().wait;
    bool laterFrame = time_.frameCount > e.suspendFrame;
    switch (w.kind) {
        case WaitKind::Seconds:
            // The tolerance absorbs rounding in the summed time: a 0.5 s wait begun at 2.0 passes
            // at 2.499995.
            return laterFrame && time_.time + 1e-5 >= e.suspendTime + w.seconds;
        case WaitKind::Realtime:
            return laterFrame && time_.unscaledTime + 1e-5 >= e.suspendRealtime + w.seconds;
        case WaitKind::Until:
            return laterFrame && (!w.predicate || w.predicate());
        case WaitKind::Routine:
            // A waiter listed before its target is checked first, so it goes on a frame after the
            // target ends; one listed after it can go on in the same pass.
            return laterFrame && !RoutineAlive(w.routine);
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep:
            return false;  // resumed in their own phases
        case WaitKind::NextFrame:
        case WaitKind::None:
            return laterFrame;
    }
    return false;
}

void Engine::ResumeRoutines(WaitKind only) {
    // Routines started while this runs wait at least until the next pass.
    size_t n = routines_.size();
    if (only == WaitKind::None) {
        for (size_t i = 0; i < n; ++i) {
            RoutineEntry& e = *routines_[i];
            if (e.dead || e.running || !e.handle) continue;
            if (WaitReady(e)) ResumeEntry(e);
        }
    } else {
        std::vector<uint64_t> waiting;
        for (size_t i = 0; i < n; ++i) {
            RoutineEntry& e = *routines_[i];
            if (!e.dead && !e.running && e.handle && e.handle.promise().wait.kind == only)
                waiting.push_back(e.id);
        }
        // Each id is looked up again because a routine resumed earlier in this loop may have
        // stopped a later one.
        for (uint64_t id : waiting)
            for (size_t i = 0; i < routines_.size(); ++i) {
                RoutineEntry& e = *routines_[i];
                if (e.id != id) continue;
                if (!e.dead && !e.running && e.handle) ResumeEntry(e);
                break;
            }
    }
    // While a routine runs, an outer pass may still hold indices and references into the list, so
    // dead entries stay until none is running.
    if (!runningRoutine_)
        std::erase_if(routines_,
                      [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; });
}

void Engine::RunInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead || time_.time + 1e-5 < invokes_[i].due) continue;
        if (invokes_[i].owner->destroyed_) {
            invokes_[i].dead = true;
            continue;
        }
        std::function<void()> fn = invokes_[i].fn;  // the list may grow while it runs
        if (invokes_[i].rate < 0)
            invokes_[i].dead = true;
        else
            invokes_[i].due += std::max(invokes_[i].rate, 1e-4f);
        fn();
    }
}

void Engine::RemoveInvokesOf(Component* owner) {
    // Timers are only marked, not erased, so a callback may call this while RunInvokes is walking
    // the list by index.
    for (auto& inv : invokes_)
        if (inv.owner == owner) inv.dead = true;
}

}  // namespace engine
