/*
 * Holds the process's one AudioBackend in a function-local static and swaps it between the mixer
 * and the null implementation. Backend() creates a null backend on first use, so playing a sound
 * needs no setup. InitNull and Shutdown stop the old backend's voices before replacing it. The
 * record queries cast to the null backend and return an empty list when the cast fails.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

NullAudioBackend* AsNull() {
    return dynamic_cast<NullAudioBackend*>(current().get());
}

}  // namespace

bool Audio::InitDevice() {
    // Releases an open device before a new one is opened.
    Shutdown();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) {
        Log::Info("audio: SDL_AUDIODRIVER is dummy; sound is off (null backend)");
        InitNull();
        return false;
    }
    auto mixer = std::make_unique<MixerAudioBackend>();
    if (!mixer->Open()) {
        Log::Warning("audio: sound is off (null backend)");
        InitNull();
        return false;
    }
    current() = std::move(mixer);
    return true;
}

void Audio::InitNull() {
    if (current()) current()->StopAll();
    current() = std::make_unique<NullAudioBackend>();
}

void Audio::Shutdown() {
    if (current()) current()->StopAll();
    current().reset();  // a mixer backend closes the device here
    current() = std::make_unique<NullAudioBackend>();
}

bool Audio::IsDevice() {
    return current() && current()->isDevice();
}

// The reference dies with the next InitDevice, InitNull or Shutdown, so fetch it for each use
// instead of storing it.
AudioBackend& Audio::Backend() {
    if (!current()) current() = std::make_unique<NullAudioBackend>();
    return *current();
}

std::vector<PlayedSound> Audio::Played() {
    NullAudioBackend* n = AsNull();
    return n ? n->played() : std::vector<PlayedSound>{};
}

void Audio::ClearPlayed() {
    if (NullAudioBackend* n = AsNull()) n->ClearPlayed();
}

std::vector<PlayedSound> Audio::Playing() {
    NullAudioBackend* n = AsNull();
    return n ? n->Playing() : std::vector<PlayedSound>{};
}

}  // namespace engine
