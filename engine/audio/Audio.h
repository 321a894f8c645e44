// The audio output of the process. The app chooses it once at start: InitDevice() opens the sound device
// through SDL_mixer (falling back to the null backend, with a logged reason, when SDL_AUDIODRIVER is
// "dummy" or no device opens); InitNull() picks the null backend, which records what was played. Until
// either is called the null backend is in use. Nothing else asks which one runs; tests read the records.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Audio {
public:
    // true when a sound device is open.
    static bool InitDevice();
    // The null backend, emptied: no records, no voices (tests call it to start clean).
    static void InitNull();
    // Closes the device (if open) and returns to the null backend.
    static void Shutdown();

    static bool IsDevice();
    static AudioBackend& Backend();

    // Records of the null backend (empty on a device), oldest first.
    static std::vector<PlayedSound> Played();
    static void ClearPlayed();
    // Voices of the null backend still playing, with their current volume.
    static std::vector<PlayedSound> Playing();
};

}  // namespace engine
