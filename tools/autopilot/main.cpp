// The autopilot's command line: plays stages 1 ... N of the real game headless from a new account and
// prints one line per try (stage, clear or defeat, try, play time, hit points left, power and what the hub
// had bought), then a summary: the screens and actions used and what the layout check found. Exit code 0 when
// every stage was cleared, 1 when a stage was lost too often or the game could not be driven, 2 on a bad
// argument.
//
//   autopilot [--stages N] [--seed N] [--max-tries N] [--spend-until STAGE] [--trace STAGE] [--data-dir DIR]
//
// --spend-until stops the hub's spending after that stage's start (0: it never spends), to show which
// stages need the upgrades before them; --trace prints a line per second of play of every try of one stage;
// --data-dir plays in a new, empty folder and keeps it, so that the game started on that folder opens the
// account the autopilot played.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "tools/autopilot/Autopilot.h"

namespace {

bool ParseInt(const char* text, long lo, long hi, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text && out >= lo && out <= hi;
}

void PrintHeader() {
    std::printf("%5s %-6s %-7s %4s %7s %9s %5s %7s %5s %5s %9s %-9s %7s\n", "stage", "boss", "result", "try",
                "time s", "hp left", "hits", "power", "char", "user", "artifacts", "skills", "gold");
}

void PrintTry(const Autopilot::Try& t) {
    char hp[32];
    std::snprintf(hp, sizeof hp, "%.1f/%.0f", t.hp, t.maxHp);
    char boss[16] = "";
    if (t.boss) std::snprintf(boss, sizeof boss, "%.0f%%", 100 * t.bossLeft);
    std::printf("%5d %-6s %-7s %4d %7.1f %9s %5d %7lld %5d %5d %9s %-9s %7.0f\n", t.stage, boss,
                t.clear ? "clear" : "defeat", t.tryNumber, t.playTime, hp, t.hits,
                static_cast<long long>(t.power), t.characterLevel, t.userLevel, t.artifacts.c_str(),
                t.skills.c_str(), t.goldLeft);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Autopilot::Options options;
    std::string dataDir;  // kept after the run when given
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long v = 0;
        bool hasValue = i + 1 < argc;
        if (a == "--stages" && hasValue && ParseInt(argv[i + 1], 1, 300, v)) {
            options.lastStage = static_cast<int>(v);
            ++i;
        } else if (a == "--seed" && hasValue && ParseInt(argv[i + 1], 0, 0x7fffffff, v)) {
            options.seed = static_cast<uint32_t>(v);
            ++i;
        } else if (a == "--max-tries" && hasValue && ParseInt(argv[i + 1], 1, 1000, v)) {
            options.maxTries = static_cast<int>(v);
            ++i;
        } else if (a == "--trace" && hasValue && ParseInt(argv[i + 1], 1, 300, v)) {
            options.traceStage = static_cast<int>(v);
            ++i;
        } else if (a == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (a == "--spend-until" && hasValue && ParseInt(argv[i + 1], 0, 300, v)) {
            options.spendUntil = static_cast<int>(v);
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--stages N (1-300)] [--seed N] [--max-tries N] [--spend-until STAGE] "
                         "[--trace STAGE] [--data-dir DIR]\n",
                         argv[0]);
            return 2;
        }
    }

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetQuiet(true);
    bool keep = !dataDir.empty();
    if (keep) {
        std::error_code ec;
        if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_empty(dataDir, ec)) {
            std::fprintf(stderr, "%s is not empty: the autopilot starts from a new account\n",
                         dataDir.c_str());
            return 2;
        }
        std::filesystem::create_directories(dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "cannot make %s: %s\n", dataDir.c_str(), ec.message().c_str());
            return 1;
        }
    } else {
        char pattern[] = "/tmp/fogrunner-autopilot-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "cannot make a data folder under /tmp\n");
            return 1;
        }
        dataDir = pattern;
    }
    options.dataDir = dataDir;
    // The device store of the folder, as the game keeps it: the game opened on a kept folder signs into the
    // account the autopilot played.
    engine::DeviceStore::Open(dataDir + "/device.json");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    engine::Audio::InitNull();

    std::printf("autopilot: stages 1-%d, seed %u, at most %d tries a stage%s\n", options.lastStage,
                options.seed, options.maxTries,
                options.spendUntil >= options.lastStage ? "" : ", spending stops early");
    PrintHeader();
    Autopilot pilot;
    std::vector<Autopilot::Try> tries;
    std::string error;
    bool ok = pilot.Run(options, tries, error, &PrintTry);

    int defeats = 0, cleared = 0, worst = 0, worstStage = 0;
    for (const Autopilot::Try& t : tries) {
        if (t.clear) {
            ++cleared;
            if (t.tryNumber > worst) worst = t.tryNumber, worstStage = t.stage;
        } else {
            ++defeats;
        }
    }
    std::printf(
        "cleared %d of %d stages in %zu tries (%d defeats); most tries: %d (stage %d); %d action-point "
        "waits\n",
        cleared, options.lastStage, tries.size(), defeats, worst, worstStage, pilot.actionPointWaits());
    std::printf("screens and actions used:\n");
    for (const auto& [action, count] : pilot.uses()) std::printf("  %-44s %5d\n", action.c_str(), count);
    std::printf("layout check: %zu screens checked (by language), %zu problems\n",
                pilot.layoutChecked().size(), pilot.layoutProblems().size());
    for (const auto& [screen, count] : pilot.layoutChecked())
        std::printf("  checked %-44s %5d\n", screen.c_str(), count);
    for (const auto& [problem, count] : pilot.layoutProblems())
        std::printf("  %s (x%d)\n", problem.c_str(), count);
    if (!ok) std::printf("stopped: %s\n", error.c_str());

    engine::Audio::Shutdown();
    SDL_Quit();
    engine::DeviceStore::Close();
    if (!keep) {
        std::error_code ec;
        std::filesystem::remove_all(options.dataDir, ec);
    }
    return ok ? 0 : 1;
}
