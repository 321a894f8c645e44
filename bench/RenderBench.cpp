// The render benchmark: the software-rendered frame of the real scenes, headless at 720 x 1280, against
// the 4.2 ms (a quarter of the 16.7 ms budget) that a frame may take. Two scenes, each built as the game
// builds it: the battle (stage 1 in Play, the spawner's cap of 50 living monsters filled and chasing the
// player, who fires and cannot die) and the hub after its opening. For each it prints the whole frame
// (one Engine::Step with the renderer open), the drawing alone (the world and the UI drawn again over
// the same state), and the ratio of the drawing to a replay of the same frame's pixel work through SDL's
// own fills and copies: the renderer records every fill and copy it makes, and the replay hands exactly
// those spans, rectangles and textures to SDL on the same surface. Both sides run interleaved in one
// process, medians of several blocks; nothing here is asserted. `render_bench --profile hub|battle [N]`
// only runs N frames of one scene, for a profiler (perf record).
#include <SDL.h>
#include <time.h>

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
#include "bench/GamePictures.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr double kTargetMs = kBudgetMs / 4;  // 4.2 ms
constexpr double kBattleTargetMs = 2.0;      // the battle at the cap, with the game's pictures

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// This thread's processor time in milliseconds: on a busy machine it shows the frame's own cost where the
// wall clock also counts the time the thread waited for a core.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void TopUp(int cap) {
    GameManager* gm = GameManager::Instance();
    SpawnManager* spawner = SpawnManager::Instance();
    GameObject* parent = gm->Monster.Get();
    int living = parent ? parent->transform().childCount() : 0;
    for (int i = living; i < cap; ++i)
        if (GameObject* m = spawner->SpawnMonster())
            if (Monster* monster = m->GetComponent<Monster>()) monster->isPlayerCatch = true;
}

struct Figures {
    double frameMs = 0, drawMs = 0, replayMs = 0, frameCpuMs = 0;
    double loadWorstMs = 0;  // the worst of the frames that load the scene and the first second after it
    size_t fills = 0, copies = 0;
    long blendedPixels = 0, opaquePixels = 0;
    int maxDifference = 0;  // largest channel difference between the frame and its replay
};

// The drawing of the current state: what the renderer and the UI draw in a frame's render phase.
void Draw(Engine& e) {
    Renderer& r = e.Module<Renderer>();
    r.Render();
    e.Module<UiRenderer>().Render();
    r.EndFrame();
}

Figures Measure(Engine& e, bool battle, int blocks, int perBlock) {
    Renderer& r = e.Module<Renderer>();
    std::vector<double> frame, draw, replay, frameCpu;
    Figures f;
    DrawLog log;
    for (int b = 0; b < blocks; ++b) {
        double frameSum = 0, drawSum = 0, replaySum = 0, cpuSum = 0;
        for (int i = 0; i < perBlock; ++i) {
            if (battle) TopUp(50);
            double c0 = CpuMs();
            auto t0 = Clock::now();
            e.Step(kFrame);
            auto t1 = Clock::now();
            cpuSum += CpuMs() - c0;
            Draw(e);
            auto t2 = Clock::now();
            r.SetDrawLog(&log);
            Draw(e);
            r.SetDrawLog(nullptr);
            auto t3 = Clock::now();
            r.Replay(log);
            auto t4 = Clock::now();
            frameSum += Ms(t0, t1);
            drawSum += Ms(t1, t2);
            replaySum += Ms(t3, t4);
        }
        frame.push_back(frameSum / perBlock);
        draw.push_back(drawSum / perBlock);
        replay.push_back(replaySum / perBlock);
        frameCpu.push_back(cpuSum / perBlock);
    }
    f.frameMs = Median(frame);
    f.drawMs = Median(draw);
    f.replayMs = Median(replay);
    f.frameCpuMs = Median(frameCpu);
    // The last frame once more: drawn by the renderer, then by its replay, compared pixel for pixel.
    r.SetDrawLog(&log);
    Draw(e);
    r.SetDrawLog(nullptr);
    SDL_Surface* ours = r.CopyOutput();
    r.Replay(log);
    SDL_Surface* theirs = r.CopyOutput();
    f.maxDifference = DrawLog::MaxChannelDifference(ours, theirs);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
    f.fills = log.FillCount();
    f.copies = log.CopyCount();
    f.blendedPixels = log.BlendedPixels();
    f.opaquePixels = log.OpaquePixels();
    return f;
}

Figures RunScene(const std::string& dataDir, int scene, int blocks, int perBlock, int profileFrames = 0) {
    std::string error;
    if (!GameBoot::Open(dataDir, error)) {
        std::fprintf(stderr, "cannot start the game: %s\n", error.c_str());
        std::exit(1);
    }
    Figures f;
    {
        Engine e;
        Random::Seed(1);
        bench::OpenGameRenderer(e.Module<Renderer>());
        RegisterGameScenes(e);
        // The scene loads at the end of a frame, as a scene change does in the game: that frame and the
        // second after it (every component's first frame, the opening) are timed one by one.
        e.LoadScene(scene);
        for (int i = 0; i < 61; ++i) {
            auto t0 = Clock::now();
            e.Step(kFrame);
            f.loadWorstMs = std::max(f.loadWorstMs, Ms(t0, Clock::now()));
        }
        if (scene == 2) {
            bench::ReachPlay(e, kFrame);
            for (int i = 0; i < 30; ++i) {
                TopUp(50);
                e.Step(kFrame);
            }
        } else {
            for (int i = 0; i < 6 * 60; ++i) e.Step(kFrame);  // the hub's opening: fog, panels, texts
        }
        if (profileFrames > 0) {
            for (int i = 0; i < profileFrames; ++i) {
                if (scene == 2) TopUp(50);
                e.Step(kFrame);
            }
        } else {
            const double loadWorstMs = f.loadWorstMs;
            f = Measure(e, scene == 2, blocks, perBlock);
            f.loadWorstMs = loadWorstMs;
        }
        bench::RequireGamePictures(e.Module<Renderer>(), scene == 2 ? "the battle" : "the hub");
        e.Module<Renderer>().Close();
    }
    GameBoot::Close();
    return f;
}

const char* Verdict(double ms) {
    return ms <= kTargetMs ? "met" : "MISSED";
}

void Print(const char* name, const Figures& f) {
    std::printf("%-22s %9.2f %6.2fx %-6s %6.1f%% %8.2f %8.2f %8.2f %8.2fx %6zu %6zu %10ld %10ld %5d\n", name,
                f.frameMs, f.frameMs / kTargetMs, Verdict(f.frameMs), 100.0 * f.frameMs / kBudgetMs,
                f.frameCpuMs, f.drawMs, f.replayMs, f.drawMs / f.replayMs, f.fills, f.copies, f.blendedPixels,
                f.opaquePixels, f.maxDifference);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int profileScene = 0, profileFrames = 0;
    bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    // --profile hub|battle [frames]: only that scene's frames, nothing measured, for a profiler.
    if (argc > 2 && std::string(argv[1]) == "--profile") {
        profileScene = std::string(argv[2]) == "battle" ? 2 : 1;
        profileFrames = argc > 3 ? std::max(1, std::atoi(argv[3])) : 2000;
    }
    const std::string dir = bench::OpenSession("fogrunner-render-bench");
    if (dir.empty()) return 1;
    if (profileScene > 0) {
        RunScene(dir, profileScene, 0, 0, profileFrames);
        bench::CloseSession(dir);
        return 0;
    }
    const int blocks = quick ? 3 : 7, perBlock = quick ? 10 : 40;

    std::printf("Software-rendered frame, 720 x 1280 headless (medians of %d blocks of %d frames)\n", blocks,
                perBlock);
    bench::SayPictureFolder();
    std::printf("%-22s %9s %7s %-6s %7s %8s %8s %8s %9s %6s %6s %10s %10s %5s\n", "scene", "frame ms",
                "/target", "", "budget", "cpu ms", "draw ms", "SDL ms", "draw/SDL", "fills", "copies",
                "blended px", "opaque px", "diff");
    Figures battle = RunScene(dir, 2, blocks, perBlock);
    Print("battle, 50 monsters", battle);
    Figures hub = RunScene(dir, 1, blocks, perBlock);
    Print("hub", hub);
    std::printf(
        "target: frame <= %.1f ms (25 %% of the budget) for both; battle %.2f ms (%.2fx, %s), hub %.2f ms "
        "(%.2fx, %s)\n",
        kTargetMs, battle.frameMs, battle.frameMs / kTargetMs, Verdict(battle.frameMs), hub.frameMs,
        hub.frameMs / kTargetMs, Verdict(hub.frameMs));
    const double loadWorst = std::max(battle.loadWorstMs, hub.loadWorstMs);
    std::printf("worst frame at a scene load: battle %.2f ms, hub %.2f ms against <= %.1f ms (%s)\n",
                battle.loadWorstMs, hub.loadWorstMs, kBudgetMs, loadWorst <= kBudgetMs ? "met" : "MISSED");
    std::printf("battle at the cap with the game's pictures: %.2f ms against <= %.1f ms (%s)\n",
                battle.frameMs, kBattleTargetMs, battle.frameMs <= kBattleTargetMs ? "met" : "MISSED");
    std::printf(
        "frame: one Engine::Step with drawing (wall clock); /target: the frame over the 4.2 ms target (met "
        "at\n"
        "1 or below); cpu: this thread's processor time; draw: the render phase alone; SDL: SDL replaying "
        "the\n"
        "same fills and copies (draw/SDL below 1: faster than SDL's floor); diff: largest channel "
        "difference\n"
        "between the frame and its SDL replay\n");
    bench::CloseSession(dir);
    return 0;
}
