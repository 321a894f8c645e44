/*
 * Turns SDL's event queue into Input calls and application focus and pause messages. PollAll first
 * brings SDL's text input in line with what Input asks for, then empties the queue through Feed,
 * which handles one event and returns false only for a quit. Pointer positions pass through the
 * engine's canvas conversion on the way.
 */
#include "engine/core/SdlEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine {

// Keys that share a name are one key to Input, so the left and right Shift cannot be told apart
// there.
std::string SdlEvents::KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "Escape";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return "Shift";
        default:
            break;
    }
    // Letter and digit keycodes are contiguous, so the offset picks the character: SDLK_c is 2
    // past SDLK_a and gives "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    return {};
}

bool SdlEvents::PollAll(Engine& engine) {
    // The system's text input (the input method, an on-screen keyboard) is on only while a field asks.
    if (Input::IsTextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        // Reached only when the two states differ, so SDL is not told to start or stop again every
        // frame.
        if (Input::IsTextInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    bool running = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
        if (!Feed(engine, ev)) running = false;
    return running;
}

bool SdlEvents::Feed(Engine& engine, const SDL_Event& ev) {
    // Window pixels to canvas units; without an open renderer (tests) they are taken as canvas units.
    auto toCanvas = [&engine](int x, int y) {
        return engine.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (ev.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat is dropped, so holding a key down feeds a single press.
            if (ev.key.repeat) break;
            std::string name = KeyName(ev.key.keysym.sym);
            if (!name.empty()) Input::FeedKey(name, ev.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            Input::FeedText(ev.text.text);
            break;
        case SDL_TEXTEDITING:
            Input::FeedComposition(ev.edit.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT)
                Input::FeedPointer(toCanvas(ev.button.x, ev.button.y), ev.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            Input::FeedPointerMove(toCanvas(ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedWheel(
                static_cast<float>(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y));
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The key-up events may go to another window once focus is gone, so held keys
                    // are let go here, before components hear of the loss.
                    Input::ReleaseAll();
                    engine.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine.SendApplicationPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    engine.SendApplicationPause(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
