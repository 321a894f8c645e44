// SDL's events into the engine, once per frame before Engine::Step: the keys the game knows, typed text
// and the input method's composition, and the left mouse button (as touch, in canvas units) into Input, and
// the window's focus and minimise events into the application's focus and pause calls, which every active
// component hears (a lost focus also lets go of every held key). The desktop loop and the tests go through
// the same path: a test pushes SDL events and polls them here.
#pragma once

#include <SDL.h>

#include <string>

namespace engine {

class Engine;

class SdlEvents {
public:
    // Polls every pending SDL event and feeds it; false when the window was closed.
    static bool PollAll(Engine& engine);
    // Feeds one event; false when it asks the game to quit.
    static bool Feed(Engine& engine, const SDL_Event& event);
    // The Input name of a key the game uses, or the empty text for keys it does not feed.
    static std::string KeyName(SDL_Keycode key);
};

}  // namespace engine
