// The game's entry point: reads the command line, opens the window (or the offscreen surface when
// headless), starts the log, the device store and the sound, registers the scenes and runs the frame
// loop: SDL events into Input, one Engine::Step per frame, paced to the target frame rate. Headless runs
// use a fixed 1/60 s step so that a seeded run with a replay is reproducible.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "app/ReplayScript.h"
#include "app/GameBoot.h"
#include "app/GameScenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

// The names Input knows for the keys the game uses; other keys are not fed.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return "Escape";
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
        default:
            break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    return {};
}

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the user chose a driver; let SDL decide
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(var);
        if (v && *v) return true;
    }
    return false;
}

// SDL events of one frame into the engine. Returns false when the window was closed.
bool PollEvents(Engine& engine, Renderer& renderer) {
    bool running = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (ev.key.repeat) break;
                std::string name = KeyName(ev.key.keysym.sym);
                if (!name.empty()) Input::FeedKey(name, ev.type == SDL_KEYDOWN);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT)
                    Input::FeedPointer(renderer.WindowToCanvas({static_cast<float>(ev.button.x),
                                                                static_cast<float>(ev.button.y)}),
                                       ev.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                Input::FeedWheel(static_cast<float>(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y
                                                                                                 : ev.wheel.y));
                break;
            case SDL_MOUSEMOTION:
                Input::FeedPointerMove(renderer.WindowToCanvas(
                    {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)}));
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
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
    }
    return running;
}

int Run(const AppOptions& opt) {
    if (opt.headless) {
        // The same code with SDL's dummy drivers: no window, no sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else if (!HasDisplay()) {
        std::fprintf(stderr,
                     "No display found (DISPLAY / WAYLAND_DISPLAY are not set). Run with --headless "
                     "to play without a window.\n");
        return 2;
    }

    Paths::SetAppName(GAME_SHORT_NAME);
    std::string dataDir = opt.dataDir.empty() ? Paths::EnsureUserDataDir() : opt.dataDir;
    if (dataDir.empty() || !Paths::EnsureDir(dataDir)) {
        std::fprintf(stderr, "Cannot use the data folder %s\n", dataDir.empty() ? "(none)" : dataDir.c_str());
        return 1;
    }
    Log::OpenFile(dataDir + "/" GAME_SHORT_NAME ".log");
    DeviceStore::Open(dataDir + "/device.json");
    if (opt.seed) Random::Seed(*opt.seed);

    ReplayScript replay;
    if (!opt.replay.empty()) {
        std::string error;
        if (!replay.Load(opt.replay, error)) {
            Log::Error(error);  // also on stderr
            return 2;
        }
    }

    // The settings, the design tables and the platform stand-ins; a bad table stops the start here.
    {
        std::string error;
        if (!GameBoot::Open(dataDir, error)) {
            Log::Error("the game cannot start: " + error);
            DeviceStore::Close();
            return 1;
        }
    }

    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "Cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }

    int code = 0;
    {
        Engine engine;
        Renderer& renderer = engine.Module<Renderer>();
        RendererOptions ro;
        ro.headless = opt.headless;
        ro.title = GAME_TITLE;
        ro.dataDir = Paths::DataDir();
        if (!renderer.Open(ro)) {
            std::fprintf(stderr,
                         opt.headless
                             ? "Cannot draw offscreen (see the log).\n"
                             : "Cannot open a window. Run with --headless to play without a window.\n");
            SDL_Quit();
            return 2;
        }
        if (!opt.screenshot.empty()) renderer.SetKeepLastFrame(true);
        if (opt.headless)
            Audio::InitNull();
        else
            Audio::InitDevice();  // without a device it plays silently (and says why in the log)
        Log::Info(std::string(GAME_SHORT_NAME " ") + GAME_VERSION + (opt.headless ? " (headless)" : ""));

        RegisterGameScenes(engine);
        engine.LoadSceneNow(opt.scene);

        const Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double clock = 0;  // seconds of the run, for the replay
        for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
            if (!PollEvents(engine, renderer)) break;
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = opt.headless ? 1.f / 60 : static_cast<float>(static_cast<double>(now - last) / freq);
            last = now;
            if (dt > 0.25f) dt = 0.25f;
            replay.FeedUntil(clock);
            engine.Step(dt);
            clock += dt;
            if (engine.quitRequested()) break;

            // Pace a windowed run to the target frame rate; headless runs go as fast as they can.
            int fps = Time::targetFrameRate();
            if (!opt.headless && fps > 0) {
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
                double wait = 1.0 / fps - spent;
                if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
        }
        if (!opt.screenshot.empty() && !renderer.SaveScreenshot(opt.screenshot)) code = 1;
        renderer.Close();
    }
    GameBoot::Close();  // drains the server's send queue: no save is lost at exit
    Audio::Shutdown();
    DeviceStore::Close();
    Log::CloseFile();
    SDL_Quit();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions opt;
    std::string error;
    std::string program = argc > 0 ? argv[0] : GAME_SHORT_NAME;
    if (!AppOptions::Parse(argc, argv, opt, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(),
                     AppOptions::Usage(program).c_str());
        return 2;
    }
    if (opt.help) {
        std::printf("%s", AppOptions::Usage(program).c_str());
        return 0;
    }
    return Run(opt);
}
