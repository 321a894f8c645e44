// The battle benchmark: the frame cost of a real battle scene (stage 1, built as the game builds it) once
// the stage is in Play, with the spawner's cap of living monsters filled (50, the game's cap, then 500 and
// 5,000 through the benchmark-only cap setting) and every monster chasing the player while it fires.
// The player cannot die (its hit points are raised) and the field is topped up to the cap before each
// timed frame, outside the timing. Each case runs headless without a renderer and with the software
// renderer drawing offscreen, and prints nanoseconds per frame and the share of the 16.7 ms budget.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "battle/stage/GameManager.h"
#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "battle/stage/SpawnManager.h"
#include "app/GameBoot.h"
#include "app/GameScenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kBudgetNs = 1e9 / 60;

// Every monster notices the player at once, so that the whole field chases it.
void TopUp(SpawnManager& spawner, GameManager& gm, int cap) {
    GameObject* parent = gm.Monster.Get();
    int living = parent ? parent->transform().childCount() : 0;
    for (int i = living; i < cap; ++i)
        if (GameObject* m = spawner.SpawnMonster())
            if (Monster* monster = m->GetComponent<Monster>()) monster->isPlayerCatch = true;
}

struct Result {
    double nsPerFrame = 0;
    int monsters = 0;
};

Result RunCase(const std::string& dataDir, bool render, int cap, int frames) {
    Result out;
    std::string error;
    if (!GameBoot::Open(dataDir, error)) {
        std::fprintf(stderr, "cannot start the game: %s\n", error.c_str());
        std::exit(1);
    }
    {
        Engine e;
        Random::Seed(1);
        if (render) {
            RendererOptions ro;
            ro.headless = true;
            if (!e.Module<Renderer>().Open(ro)) {
                std::fprintf(stderr, "cannot draw offscreen\n");
                std::exit(1);
            }
        }
        RegisterGameScenes(e);
        e.LoadSceneNow(2);
        GameManager* gm = GameManager::Instance();
        for (int i = 0; i < 5 * 60 && gm->curGameState() != GameState::Play; ++i) e.Step(kFrame);
        if (gm->curGameState() != GameState::Play) {
            std::fprintf(stderr, "the stage never reached Play\n");
            std::exit(1);
        }
        Player* player = Player::Current();
        player->maxHp = player->hp = 1e9f;
        SpawnManager* spawner = SpawnManager::Instance();
        spawner->monsterCap = cap;

        // Warm up: the field fills and the pools grow to their working size.
        for (int i = 0; i < 30; ++i) {
            TopUp(*spawner, *gm, cap);
            e.Step(kFrame);
        }
        double total = 0;
        long counted = 0;
        for (int i = 0; i < frames; ++i) {
            TopUp(*spawner, *gm, cap);
            counted += gm->Monster->transform().childCount();
            auto start = std::chrono::steady_clock::now();
            e.Step(kFrame);
            total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        }
        out.nsPerFrame = total / frames;
        out.monsters = static_cast<int>(counted / frames);
        if (render) e.Module<Renderer>().Close();
    }
    GameBoot::Close();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    Log::SetQuiet(true);

    char pattern[] = "/tmp/fogrunner-bench-XXXXXX";
    std::string dir = mkdtemp(pattern);
    DeviceStore::ResetInMemory();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    Audio::InitNull();

    struct Case {
        int cap, frames;
    };
    std::vector<Case> cases = {{50, 600}, {500, 300}, {5000, 60}};
    if (quick) cases = {{50, 60}, {500, 30}, {5000, 5}};

    std::printf("Battle frame cost (stage 1 in Play, the player firing, every monster chasing)\n");
    std::printf("%-22s %8s %9s %8s %14s %10s\n", "mode", "cap", "monsters", "frames", "ns/frame", "budget %");
    for (bool render : {false, true}) {
        for (const Case& c : cases) {
            Result r = RunCase(dir, render, c.cap, c.frames);
            std::printf("%-22s %8d %9d %8d %14.0f %9.1f%%\n", render ? "software rendering" : "headless, no render",
                        c.cap, r.monsters, c.frames, r.nsPerFrame, 100.0 * r.nsPerFrame / kBudgetNs);
            std::fflush(stdout);
        }
    }
    Audio::Shutdown();
    SDL_Quit();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
