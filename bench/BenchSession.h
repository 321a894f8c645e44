// The start and the end that the benches running the game share: the log quiet, a fresh temporary
// folder for the game's files, the device store in memory, SDL's events and timer and the silent audio;
// then all of it closed again and the folder removed.
#pragma once

#include <SDL.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"

namespace bench {

// The folder made under /tmp with this prefix, or "" when no folder can be made or SDL cannot start (the
// reason printed).
inline std::string OpenSession(const std::string& folderPrefix) {
    engine::Log::SetQuiet(true);
    std::string pattern = "/tmp/" + folderPrefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a folder under /tmp: %s\n", std::strerror(errno));
        return "";
    }
    engine::DeviceStore::ResetInMemory();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return "";
    }
    engine::Audio::InitNull();
    return pattern;
}

inline void CloseSession(const std::string& dir) {
    engine::Audio::Shutdown();
    SDL_Quit();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace bench
