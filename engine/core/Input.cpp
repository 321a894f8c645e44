/*
 * Buffers input events between frames and turns them into per-frame state on the current engine.
 * The Feed functions write mostly to pending fields, which BeginFrame moves into the fields that
 * the getters read, so key, button, wheel and text state stays the same for a whole frame. The
 * pointer position skips this buffer and changes as soon as it is fed.
 */
#include "engine/core/Input.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/util/Utf8.h"

namespace engine {
namespace {
InputState& I() {
    return Engine::Current().input();
}
}  // namespace

void InputState::BeginFrame() {
    pressed.clear();
    released.clear();
    // A key that went down and up between two frames is held for one frame and released in the next.
    std::set<std::string> lateUp;
    for (auto& k : pendingDown) {
        // A repeated down event for a key already held does not count as a new press.
        if (!held.count(k)) pressed.insert(k);
        held.insert(k);
    }
    for (auto& k : pendingUp) {
        if (pendingDown.count(k)) {
            // Kept for the next BeginFrame, where pendingDown no longer holds the key unless it
            // was fed again, so the release goes through.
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
    // Same rule as for keys: down and up fed before frame 1 give pointerPressed in frame 1 and
    // pointerReleased in frame 2.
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
    typed = std::move(pendingTyped);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    pendingTyped.clear();
    // Unlike typed text, the composition persists from frame to frame until a new one is fed.
    if (compositionChanged) composition = pendingComposition;
    compositionChanged = false;
}

bool Input::GetKey(const std::string& key) {
    return I().held.count(key) != 0;
}
bool Input::GetKeyDown(const std::string& key) {
    return I().pressed.count(key) != 0;
}
bool Input::GetKeyUp(const std::string& key) {
    return I().released.count(key) != 0;
}
bool Input::GetPointer() {
    return I().pointerHeld;
}
bool Input::GetPointerDown() {
    return I().pointerPressed;
}
bool Input::GetPointerUp() {
    return I().pointerReleased;
}
Vec2 Input::pointerPosition() {
    return I().pointer;
}
float Input::wheelDelta() {
    return I().wheel;
}
void Input::FeedWheel(float notches) {
    // One NaN or infinite value would spoil the frame's whole sum.
    if (std::isfinite(notches)) I().pendingWheel += notches;
}

// Far more than anyone types in a frame: a flood of text events cannot grow the buffer without bound.
constexpr size_t kMaxTypedBytesPerFrame = 4096;

const std::string& Input::typedText() {
    return I().typed;
}
const std::string& Input::composition() {
    return I().composition;
}
void Input::StartTextInput() {
    I().textInputWanted = true;
}
void Input::StopTextInput() {
    I().textInputWanted = false;
}
bool Input::IsTextInputActive() {
    return I().textInputWanted;
}

void Input::FeedText(const std::string& utf8) {
    if (utf8.empty() || !Utf8::IsValid(utf8)) return;
    InputState& in = I();
    // Text that does not fit is dropped whole, which never cuts a UTF-8 sequence: with 4090 bytes
    // pending, 10 more are refused. The composition ends either way.
    if (in.pendingTyped.size() + utf8.size() <= kMaxTypedBytesPerFrame) in.pendingTyped += utf8;
    in.pendingComposition.clear();
    in.compositionChanged = true;
}

void Input::FeedComposition(const std::string& utf8) {
    if (!Utf8::IsValid(utf8) || utf8.size() > kMaxTypedBytesPerFrame) return;
    I().pendingComposition = utf8;
    I().compositionChanged = true;
}

// Opposite keys cancel to 0, and Right with D still gives 1, not 2. An unknown axis gives 0.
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

void Input::FeedPointerMove(Vec2 canvasPos) {
    I().pointer = canvasPos;
}

// Only queues the releases: keys stay held until the next BeginFrame, which then reports them as
// released.
void Input::ReleaseAll() {
    for (auto& k : I().held) I().pendingUp.insert(k);
    if (I().pointerHeld) I().pendingPointerUp = true;
}

}  // namespace engine
