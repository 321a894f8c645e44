// The app's command line: what to run (headless or in a window, how many frames, which first scene),
// where the user's data lives, the random seed, a screenshot to save and a replay of input to feed.
// Parse never exits; it reports a bad argument in `error` so that main can print the usage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    // Scenes by build index: 0 loading, 1 hub, 2 battle.
    static constexpr int kSceneCount = 3;

    bool headless = false;
    bool help = false;
    int frames = -1;      // -1: until quit
    std::string dataDir;  // empty: the user's data directory
    std::optional<uint64_t> seed;
    int scene = 0;
    std::string screenshot;
    std::string replay;

    // false with `error` set for an unknown flag, a missing value, a value that is not a number or a scene
    // index that names no scene.
    static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static std::string Usage(const std::string& program);
};
