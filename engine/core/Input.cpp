#include "engine/core/Input.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {
namespace {
InputState& I() { return Engine::Current().input(); }
}  // namespace

void InputState::BeginFrame() {
    pressed.clear();
    released.clear();
    // A key that went down and up between two frames is held for one frame and released in the next.
    std::set<std::string> lateUp;
    for (auto& k : pendingDown) {
        if (!held.count(k)) pressed.insert(k);
        held.insert(k);
    }
    for (auto& k : pendingUp) {
        if (pendingDown.count(k)) {
            lateUp.insert(k);
        } else if (held.erase(k)) {
            released.insert(k);
        }
    }
    pendingDown.clear();
    pendingUp = std::move(lateUp);

    pointerPressed = pointerReleased = false;
    bool lateRelease = false;
    if (pendingPointerDown) {
        pointerPressed = !pointerHeld;
        pointerHeld = true;
    }
    if (pendingPointerUp) {
        if (pendingPointerDown) {
            lateRelease = true;
        } else if (pointerHeld) {
            pointerHeld = false;
            pointerReleased = true;
        }
    }
    pendingPointerDown = false;
    pendingPointerUp = lateRelease;
    wheel = pendingWheel;
    pendingWheel = 0;
}

bool Input::GetKey(const std::string& key) { return I().held.count(key) != 0; }
bool Input::GetKeyDown(const std::string& key) { return I().pressed.count(key) != 0; }
bool Input::GetKeyUp(const std::string& key) { return I().released.count(key) != 0; }
bool Input::GetPointer() { return I().pointerHeld; }
bool Input::GetPointerDown() { return I().pointerPressed; }
bool Input::GetPointerUp() { return I().pointerReleased; }
Vec2 Input::pointerPosition() { return I().pointer; }
float Input::wheelDelta() { return I().wheel; }
void Input::FeedWheel(float notches) {
    if (std::isfinite(notches)) I().pendingWheel += notches;
}

float Input::GetKeyAxis(const std::string& axis) {
    float v = 0;
    if (axis == "Horizontal") {
        if (GetKey("Right") || GetKey("D")) v += 1;
        if (GetKey("Left") || GetKey("A")) v -= 1;
    } else if (axis == "Vertical") {
        if (GetKey("Up") || GetKey("W")) v += 1;
        if (GetKey("Down") || GetKey("S")) v -= 1;
    }
    return v;
}

void Input::FeedKey(const std::string& key, bool down) {
    if (down)
        I().pendingDown.insert(key);
    else
        I().pendingUp.insert(key);
}

void Input::FeedPointer(Vec2 canvasPos, bool down) {
    I().pointer = canvasPos;
    if (down)
        I().pendingPointerDown = true;
    else
        I().pendingPointerUp = true;
}

void Input::FeedPointerMove(Vec2 canvasPos) { I().pointer = canvasPos; }

void Input::ReleaseAll() {
    for (auto& k : I().held) I().pendingUp.insert(k);
    if (I().pointerHeld) I().pendingPointerUp = true;
}

}  // namespace engine
