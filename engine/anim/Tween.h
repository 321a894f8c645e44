// A handle to one running tween, returned by the Tweens:: calls. Its setters change the tween and return
// the handle again, so they chain: Tweens::Move(t, goal, 1).SetEase(Ease::InBack).OnComplete(...).
// The handle holds only the tween's id: once the tween has ended (finished, completed, killed, or its
// target died) every call on it does nothing and IsActive() is false.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}

    Tween SetEase(Ease ease) const;
    // Seconds to wait before starting; the start value is taken when the delay is over.
    Tween SetDelay(float seconds) const;
    // loops: how many times to play (-1: for ever). Yoyo plays every other loop backwards.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Runs on unscaled time: it moves while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    // Runs once when the tween reaches its end or is completed; never when killed or when its target dies.
    Tween OnComplete(std::function<void()> fn) const;

    void Kill() const;
    void Complete() const;
    bool IsActive() const;
    // Seconds played in the current loop, delay excluded (0 when ended).
    float Elapsed() const;

    uint64_t id() const { return id_; }
    bool operator==(const Tween&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace engine
