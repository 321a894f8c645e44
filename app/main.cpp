// The game's entry point: reads the command line, opens the window (or the offscreen surface when
// headless), starts the log, the device store and the sound, registers the scenes and runs the frame
// loop: SDL events into Input, one Engine::Step per frame, paced to the target frame rate. Headless runs
// use a fixed 1/60 s step so that a seeded run with a replay is reproducible.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/GameScenes.h"
#include "app/ReplayScript.h"
#include "common/UnsavedQuitPrompt.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SdlEvents.h"
#include "engine/render/Renderer.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"
#include "engine/util/Random.h"
#include "platform/Device.h"
#include "platform/PlatformSignIn.h"
#include "platform/SqliteDb.h"

using namespace engine;

namespace {

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the user chose a driver; let SDL decide
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(var);
        if (v && *v) return true;
    }
    return false;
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
    // The folder holds the platform account's secret and the saves: its owner's only, also when an older
    // build left it open.
    platform::CloseFolderToOthers(dataDir);
    Log::OpenFile(dataDir + "/" GAME_SHORT_NAME ".log");
    platform::PlatformSignIn::GuardAccount();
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
        double clock = 0;      // seconds of the run, for the replay
        Uint64 nextFrame = 0;  // when the next windowed frame is due
        // A close while progress is saved nowhere asks first (the game keeps trying to save meanwhile).
        platform::Device::SetQuitHandler([] {
            if (!UnsavedQuitPrompt::AskBeforeQuit()) Application::Quit();
        });
        for (int frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
            if (!SdlEvents::PollAll(engine) && !UnsavedQuitPrompt::AskBeforeQuit()) break;
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = opt.headless ? 1.f / 60 : static_cast<float>(static_cast<double>(now - last) / freq);
            last = now;
            if (dt > 0.25f) dt = 0.25f;
            replay.FeedUntil(clock);
            engine.Step(dt);
            clock += dt;
            if (engine.quitRequested()) break;

            // Pace a windowed run to the target frame rate against a running deadline, so rounding the
            // sleep to whole milliseconds never speeds the game up: sleep all but the last millisecond,
            // then wait out the rest. A run that fell behind by more than a frame starts a new schedule.
            // Headless runs go as fast as they can.
            int fps = Time::targetFrameRate();
            if (!opt.headless && fps > 0) {
                const Uint64 period = freq / static_cast<Uint64>(fps);
                Uint64 current = SDL_GetPerformanceCounter();
                nextFrame =
                    (nextFrame == 0 || current > nextFrame + period) ? current + period : nextFrame + period;
                while ((current = SDL_GetPerformanceCounter()) < nextFrame) {
                    Uint64 left = nextFrame - current;
                    if (left * 1000 > freq * 2) SDL_Delay(static_cast<Uint32>(left * 1000 / freq - 1));
                }
            }
        }
        platform::Device::SetQuitHandler({});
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
