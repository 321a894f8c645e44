// The battle benchmark: the frame cost of a real battle scene (stage 1, built as the game builds it) once
// the stage is in Play, with the spawner's cap of living monsters filled (50, the game's cap, then 500 and
// 5,000 through the benchmark-only cap setting) and every monster chasing the player while it fires.
// The player cannot die (its hit points are raised) and the field is topped up to the cap before each
// timed frame, outside the timing. Each case runs headless without a renderer and with the software
// renderer drawing offscreen, `--runs` times (3 unless told), and prints the medians: nanoseconds per
// frame, the share of the 16.7 ms budget and, headless, the same frames' physics.
//
// The floor. After the timed frames the battle runs as many frames again while its physics is recorded,
// and the recording is played back without the engine: the Box2D bodies in a bare Box2D world
// (Box2DReplay) and the monsters, which the engine keeps out of Box2D in a spatial grid, in a bare grid
// asked by the same fixtures with the same shape tests (CrowdReplay). That is what a minimal program
// costs for the battle's contact work. Two ratios are printed against it: the engine's physics step
// (its syncing, Box2D's step, the crowd's questions and the contact events), which is the like-for-like
// comparison, and the whole frame, which also holds every monster's walk, ring, bar and sprite and
// the player's and skills' logic that no physics replay does.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "app/GameScenes.h"
#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "battle/stage/SpawnManager.h"
#include "bench/BattleStart.h"
#include "bench/BenchSession.h"
#include "bench/Box2DReplay.h"
#include "bench/CrowdReplay.h"
#include "bench/GamePictures.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kBudgetNs = 1e9 / 60;

// Every monster notices the player at once, so that the whole field chases it.
// Returns how many monsters it had to replace (those that the last frame removed).
int TopUp(SpawnManager& spawner, GameManager& gm, int cap) {
    GameObject* parent = gm.Monster.Get();
    int living = parent ? parent->transform().childCount() : 0;
    int replaced = std::max(0, cap - living);
    for (int i = living; i < cap; ++i)
        if (GameObject* m = spawner.SpawnMonster())
            if (Monster* monster = m->GetComponent<Monster>()) monster->isPlayerCatch = true;
    return replaced;
}

struct Result {
    double nsPerFrame = 0;
    double physicsNsPerFrame = 0;
    double floorNsPerFrame = 0;  // Box2D replay + crowd replay
    double box2dNsPerFrame = 0, crowdNsPerFrame = 0;
    int monsters = 0;
    double replacedPerFrame = 0;  // monsters that died (or walked off) and were replaced, per timed frame
    int bodies = 0;
    size_t crowd = 0;
};

// Stage 1 loaded (drawn when asked) and in Play, its player unkillable and
// its spawner capped at `cap`.
void OpenBattle(Engine& e, bool render, int cap) {
    Random::Seed(1);
    if (render) bench::OpenGameRenderer(e.Module<Renderer>());
    RegisterGameScenes(e);
    e.LoadSceneNow(2);
    bench::ReachPlay(e, kFrame);
    SpawnManager::Instance()->monsterCap = cap;
}

void OpenGame(const std::string& dataDir) {
    std::string error;
    if (!GameBoot::Open(dataDir, error)) {
        std::fprintf(stderr, "cannot start the game: %s\n", error.c_str());
        std::exit(1);
    }
}

Result RunCase(const std::string& dataDir, bool render, int cap, int frames) {
    Result out;
    OpenGame(dataDir);
    {
        Engine e;
        OpenBattle(e, render, cap);
        GameManager* gm = GameManager::Instance();
        SpawnManager* spawner = SpawnManager::Instance();

        // Warm up: the field fills and the pools grow to their working size.
        for (int i = 0; i < 30; ++i) {
            TopUp(*spawner, *gm, cap);
            e.Step(kFrame);
        }
        double total = 0;
        long counted = 0, replaced = 0;
        PhysicsWorld& physics = e.Module<PhysicsWorld>();
        double physicsBefore = physics.stepNanos();
        for (int i = 0; i < frames; ++i) {
            replaced += TopUp(*spawner, *gm, cap);
            counted += gm->Monster->transform().childCount();
            auto start = std::chrono::steady_clock::now();
            e.Step(kFrame);
            total +=
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        }
        out.nsPerFrame = total / frames;
        out.physicsNsPerFrame = (physics.stepNanos() - physicsBefore) / frames;
        out.replacedPerFrame = static_cast<double>(replaced) / frames;
        if (!render) {
            Box2DReplay box2d(physics);
            CrowdReplay crowd(physics);
            for (int i = 0; i < frames; ++i) {
                TopUp(*spawner, *gm, cap);
                e.Step(kFrame);
            }
            crowd.Stop();
            box2d.Stop();
            out.box2dNsPerFrame = box2d.PlayNanos(3) / frames;
            out.crowdNsPerFrame = crowd.PlayNanos(3) / frames;
            out.floorNsPerFrame = out.box2dNsPerFrame + out.crowdNsPerFrame;
            out.bodies = box2d.bodies();
            out.crowd = crowd.crowd();
        }
        out.monsters = static_cast<int>(counted / frames);
        if (render) {
            bench::RequireGamePictures(e.Module<Renderer>(), "the battle");
            e.Module<Renderer>().Close();
        }
    }
    GameBoot::Close();
    return out;
}

// This process's resident memory in kB (Linux), 0 where it cannot be read.
long ResidentKb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return got == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// A battle held at the cap of 50 for `minutes` of game time, printing the resident memory and the live
// objects every quarter of an hour of play: a long battle must not grow.
void RunSoak(const std::string& dataDir, bool render, int minutes) {
    OpenGame(dataDir);
    {
        Engine e;
        const int kCap = 50;
        OpenBattle(e, render, kCap);
        GameManager* gm = GameManager::Instance();
        SpawnManager* spawner = SpawnManager::Instance();
        const long framesPerQuarter = 15L * 60 * 60;
        const long quarters = std::max(1, minutes / 15);
        long startKb = 0;
        std::printf("%s: a battle held at the cap of %d for %ld min of play\n",
                    render ? "software rendering" : "headless, no render", kCap, quarters * 15);
        std::printf("%8s %12s %10s\n", "minute", "resident kB", "objects");
        for (long q = 0; q <= quarters; ++q) {
            if (q > 0)
                for (long i = 0; i < framesPerQuarter; ++i) {
                    TopUp(*spawner, *gm, kCap);
                    e.Step(kFrame);
                }
            long kb = ResidentKb();
            if (q == 1) startKb = kb;  // from the first quarter on: pools and caches have their working size
            std::printf("%8ld %12ld %10zu\n", q * 15, kb, e.objectCount());
            std::fflush(stdout);
        }
        if (quarters > 1)
            std::printf("growth after the first quarter hour: %.1f kB a minute (target: none)\n",
                        static_cast<double>(ResidentKb() - startKb) / ((quarters - 1) * 15));
        if (render) {
            bench::RequireGamePictures(e.Module<Renderer>(), "the battle");
            e.Module<Renderer>().Close();
        }
    }
    GameBoot::Close();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bool quick = false, headlessOnly = false;
    int runs = 3, onlyCap = 0, frames = 0, soakMinutes = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--quick")
            quick = true;
        else if (a == "--headless")
            headlessOnly = true;
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--cap" && i + 1 < argc)
            onlyCap = std::atoi(argv[++i]);
        else if (a == "--frames" && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--soak" && i + 1 < argc)
            soakMinutes = std::max(15, std::atoi(argv[++i]));
        else {
            std::fprintf(
                stderr,
                "usage: battle_bench [--quick] [--headless] [--runs N] [--cap 50|500|5000] [--frames N] "
                "[--soak MINUTES]\n");
            return 2;
        }
    }
    const std::string dir = bench::OpenSession("fogrunner-bench");
    if (dir.empty()) return 1;

    if (soakMinutes > 0) {
        RunSoak(dir, false, soakMinutes);
        if (!headlessOnly) RunSoak(dir, true, soakMinutes);
        bench::CloseSession(dir);
        return 0;
    }

    struct Case {
        int cap, frames;
    };
    // Every cap times the same number of frames from the same phase (the field filled and chasing), so
    // that the caps' costs compare over equal windows.
    std::vector<Case> cases = {{50, 300}, {500, 300}, {5000, 300}};
    if (quick) cases = {{50, 30}, {500, 30}, {5000, 30}};
    if (frames > 0)
        for (Case& c : cases) c.frames = frames;
    if (onlyCap > 0) {
        std::erase_if(cases, [&](const Case& c) { return c.cap != onlyCap; });
        if (cases.empty()) {
            std::fprintf(stderr, "--cap takes 50, 500 or 5000\n");
            return 2;
        }
    }

    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    std::printf(
        "Battle frame cost (stage 1 in Play, the player firing, every monster chasing), medians of %d runs\n",
        runs);
    if (!headlessOnly) bench::SayPictureFolder();
    std::printf("%-20s %6s %8s %7s %12s %9s %12s %12s %9s %9s\n", "mode", "cap", "monsters", "frames",
                "ns/frame", "budget %", "physics ns", "floor ns", "phys/fl", "frame/fl");
    double capNs = 0, physAtCap = 0, floorAtCap = 0, ns500 = 0, ns5000 = 0;
    for (bool render : {false, true}) {
        if (render && headlessOnly) break;
        for (const Case& c : cases) {
            std::vector<double> ns, phys, floor, box2d, crowd;
            Result r;
            for (int i = 0; i < runs; ++i) {
                r = RunCase(dir, render, c.cap, c.frames);
                ns.push_back(r.nsPerFrame);
                phys.push_back(r.physicsNsPerFrame);
                floor.push_back(r.floorNsPerFrame);
                box2d.push_back(r.box2dNsPerFrame);
                crowd.push_back(r.crowdNsPerFrame);
            }
            double n = median(ns), p = median(phys), f = median(floor);
            if (render) {
                std::printf("%-20s %6d %8d %7d %12.0f %8.1f%%\n", "software rendering", c.cap, r.monsters,
                            c.frames, n, 100.0 * n / kBudgetNs);
            } else {
                std::printf("%-20s %6d %8d %7d %12.0f %8.1f%% %12.0f %12.0f %8.2fx %8.2fx\n",
                            "headless, no render", c.cap, r.monsters, c.frames, n, 100.0 * n / kBudgetNs, p,
                            f, f > 0 ? p / f : 0.0, f > 0 ? n / f : 0.0);
                std::printf(
                    "%-20s %6s floor: bare Box2D %.0f ns (%d bodies) + bare crowd grid %.0f ns (%zu "
                    "monsters);"
                    " %.1f monsters replaced per frame\n",
                    "", "", median(box2d), r.bodies, median(crowd), r.crowd, r.replacedPerFrame);
                if (c.cap == 50) capNs = n, physAtCap = p, floorAtCap = f;
                if (c.cap == 500) ns500 = n;
                if (c.cap == 5000) ns5000 = n;
            }
            std::fflush(stdout);
        }
    }
    if (capNs > 0) {
        std::printf("\nheadless, against the targets:\n");
        std::printf("  frame at the cap of 50          %8.3f ms = %5.2f%% of 16.7 ms   (target <= 1%%)\n",
                    capNs / 1e6, 100.0 * capNs / kBudgetNs);
        if (floorAtCap > 0) {
            std::printf("  physics / floor at the cap      %8.2fx                        (target <= 2x)\n",
                        physAtCap / floorAtCap);
            std::printf(
                "  frame / floor at the cap        %8.2fx                        (target <= 2x; the frame "
                "also\n"
                "                                  holds the game's own logic, which the floor has none "
                "of)\n",
                capNs / floorAtCap);
        }
        if (ns500 > 0 && ns5000 > 0)
            std::printf("  500 -> 5,000 monsters           %8.2fx the cost               (target <= 12x)\n",
                        ns5000 / ns500);
    }
    bench::CloseSession(dir);
    return 0;
}
