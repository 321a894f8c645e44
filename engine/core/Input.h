// Keyboard and pointer state for the frame. The platform loop (SDL events), a replay file or a test feeds
// events before Engine::Step; during the frame a key is held, pressed (went down this frame) or released.
// Keys are named ("Escape", "Left", "Right", "Up", "Down", "W", "A", "S", "D", "Space", "Return",
// "Backspace", "Shift", "P", letters and digits). The pointer is the mouse used as touch, in canvas units
// (720 x 1280, origin at the top left, y down). Escape is the phone's back key.
//
// Typed text comes apart from the keys, as the keyboard or the input method (Korean, Japanese, ...) makes
// it: the text committed this frame, in UTF-8, and the composition the input method is still building,
// which a field shows but has not taken yet. A text field asks for text input while it has the focus; the
// platform loop switches the system's text input (an on-screen keyboard, the input method) on while one
// asks.
#pragma once

#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Input {
public:
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);

    static bool GetPointer();      // held
    static bool GetPointerDown();  // went down this frame
    static bool GetPointerUp();    // went up this frame
    static Vec2 pointerPosition();
    // The mouse wheel turned this frame, in notches: positive away from the player (scroll up).
    static float wheelDelta();

    // Text committed this frame (valid UTF-8) and the input method's composition as it stands.
    static const std::string& typedText();
    static const std::string& composition();
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputActive();

    // Keyboard part of the joystick axes: arrows and WASD give -1, 0 or 1 ("Horizontal", "Vertical").
    static float GetKeyAxis(const std::string& axis);

    // Feeding, before the frame that should see it.
    static void FeedKey(const std::string& key, bool down);
    static void FeedPointer(Vec2 canvasPos, bool down);
    static void FeedPointerMove(Vec2 canvasPos);
    static void FeedWheel(float notches);
    // Text that is not valid UTF-8 is dropped; a committed text ends the composition.
    static void FeedText(const std::string& utf8);
    static void FeedComposition(const std::string& utf8);
    // Drops every held key and the pointer (focus loss).
    static void ReleaseAll();
};

struct InputState {
    std::set<std::string> held, pressed, released;
    std::set<std::string> pendingDown, pendingUp;
    bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
    bool pendingPointerDown = false, pendingPointerUp = false;
    Vec2 pointer{};
    float wheel = 0, pendingWheel = 0;
    std::string typed, pendingTyped;
    std::string composition, pendingComposition;
    bool compositionChanged = false;
    bool textInputWanted = false;
    // Called by the engine at the start of a frame: pending edges become this frame's edges.
    void BeginFrame();
};

}  // namespace engine
