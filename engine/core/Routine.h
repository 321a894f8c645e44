// Timed routines as C++20 coroutines. A component writes `Routine Blink() { co_await WaitSeconds(1); }`
// and starts it with StartRoutine, which runs it synchronously to its first wait. The engine resumes
// routines once per frame, after Update, in the order they were started; each wait kind below says when
// it lets its routine go on. A routine stops when it returns, when its owner becomes inactive or is
// destroyed, or through StopRoutine / StopAllRoutines.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// Handle of a started routine; empty when the routine could not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
    // Awaiting a handle waits until that routine has finished.
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;               // Seconds / Realtime: how long
    std::function<bool()> predicate;  // Until
    uint64_t routine = 0;             // Routine: the id waited for
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
// Sets the wait of the coroutine that is suspending (the scheduler knows which one is running).
void SetCurrentWait(WaitState w);
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { SetCurrentWait(std::move(state)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled time; always at least one frame, so WaitSeconds(0) waits for the next frame.
inline detail::WaitAwaiter WaitSeconds(double s) {
    return {{WaitKind::Seconds, s, {}, 0}};
}
// Unscaled time: goes on while the time scale is 0.
inline detail::WaitAwaiter WaitRealtime(double s) {
    return {{WaitKind::Realtime, s, {}, 0}};
}
inline detail::WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, {}, 0}};
}
// Resumes after rendering, in the same frame.
inline detail::WaitAwaiter EndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}, 0}};
}
// Resumes after the next physics step.
inline detail::WaitAwaiter NextFixedStep() {
    return {{WaitKind::FixedStep, 0, {}, 0}};
}
// Checked once per frame from the next frame on; resumes on the first true.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{WaitKind::Until, 0, std::move(predicate), 0}};
}

}  // namespace engine
