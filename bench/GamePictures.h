// The benches that draw open their renderer as the game does: on the game's own data folder (the one the
// game finds, wherever the bench is started), so that every monster, obstacle and icon is the game's
// picture and not the placeholder. Both refuse to print a figure that was drawn without them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/util/Paths.h"

namespace bench {

// Opens the headless renderer on the game's data folder and says which folder it draws from.
inline void OpenGameRenderer(engine::Renderer& renderer) {
    engine::Paths::SetAppName(GAME_SHORT_NAME);
    engine::RendererOptions ro;
    ro.headless = true;
    ro.dataDir = engine::Paths::DataDir();
    if (!renderer.Open(ro)) {
        std::fprintf(stderr, "cannot draw offscreen\n");
        std::exit(1);
    }
}

// After the timed frames: every picture drawn was the game's own, else the figures mean nothing.
inline void RequireGamePictures(const engine::Renderer& renderer, const char* what) {
    if (renderer.imageCount() == 0 || renderer.placeholderCount() > 0) {
        std::fprintf(
            stderr,
            "%s drew %zu of the game's pictures (%zu of them as the placeholder): they are not in %s; "
            "set FOGRUNNER_DATA to the game's data folder. No figure printed.\n",
            what, renderer.imageCount(), renderer.placeholderCount(), renderer.dataDir().c_str());
        std::exit(1);
    }
}

inline void SayPictureFolder() {
    engine::Paths::SetAppName(GAME_SHORT_NAME);
    std::printf("pictures from %s\n", engine::Paths::DataDir().c_str());
}

}  // namespace bench
