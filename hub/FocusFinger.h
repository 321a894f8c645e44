// The tutorial's pointing finger: a ring around a hub button with a finger above it that bobs towards
// it. It follows the button's rectangle every frame (a popup that scales in, a list that is laid out
// late) and covers the button with a catch area of the same size. While the button can take the press
// (it is usable and nothing lies over it) the catch area lets the press through to the button, whose own
// action runs. A button that is covered (a reward notice over it) is waited for: the marks hide and the
// catch area lets presses through to what covers it, which the player closes as usual. Only a button the
// player could never press (switched off, or shown but not interactable, with nothing over it) lets the
// catch area take the press itself, so that a tutorial never waits on it forever. The tutorial manager
// hears both presses and destroys the finger.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

class FocusFinger : public engine::Component {
public:
    // How far the finger bobs (canvas units) and how fast (cycles a second).
    static constexpr float kBob = 16, kBobRate = 1.5f;

    engine::Ref<engine::Button> target;
    engine::Ref<engine::Button> CatchArea;
    engine::Ref<engine::GameObject> Finger;
    // The ring and the finger, hidden while the target is covered.
    engine::Ref<engine::GameObject> Marks;
    // Runs when the catch area takes a press meant for a button that could not take it.
    std::function<void()> onCaughtPress;

    // Puts the finger over its target now (the creator calls it once after setting `target`).
    void Follow();
    // What a press at the target's centre would reach now.
    enum class Reach { Target, Covered, Unusable };
    Reach TargetReach() const;

    void Update() override;

    static engine::Template Template();

private:
    float phase_ = 0;
};
