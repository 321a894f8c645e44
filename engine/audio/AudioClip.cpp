/*
 * Loads a clip's samples through SDL_mixer on demand and tracks the clips holding them in a set of
 * raw pointers. LoadAudioData enters a clip once its chunk is loaded, and UnloadAudioData frees
 * the chunk and removes the clip. The destructor unloads too, so the set never keeps a destroyed
 * clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
// Clips holding device samples, so that closing the device can release them all.
std::set<AudioClip*>& loadedClips() {
    static std::set<AudioClip*> s;
    return s;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::string path, float length)
    : name_(std::move(name)), path_(std::move(path)), length_(length) {}

AudioClip::~AudioClip() {
    UnloadAudioData();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name, const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        Log::Warning("audio: the sound file " + path + " of clip \"" + name +
                     "\" is missing; it will play silently");
    return std::shared_ptr<AudioClip>(new AudioClip(name, path, 0));
}

std::shared_ptr<AudioClip> AudioClip::Null(const std::string& name, float length) {
    // A negative or NaN length also becomes 0.
    return std::shared_ptr<AudioClip>(new AudioClip(name, "", length > 0 ? length : 0));
}

bool AudioClip::LoadAudioData() {
    if (data_) return true;
    // loadFailed_ is never cleared, so this clip does not retry a failed file, even on a reopened
    // device.
    if (path_.empty() || loadFailed_ || !Audio::IsDevice()) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(path_.c_str());
    if (!chunk) {
        Log::Warning("audio: cannot load " + path_ + ": " + Mix_GetError());
        loadFailed_ = true;
        return false;
    }
    data_ = chunk;
    loadedClips().insert(this);
    // The chunk is already in the device's format, so its byte count is divided by the device's
    // rate: at 44100 Hz, 2 channels and 16 bits, 352800 / 176400 = 2 seconds.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        if (bytes > 0)
            length_ = static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
    }
    return true;
}

void AudioClip::UnloadAudioData() {
    if (!data_) return;
    Mix_FreeChunk(static_cast<Mix_Chunk*>(data_));
    data_ = nullptr;
    loadedClips().erase(this);
}

void AudioClip::UnloadAll() {
    // Iterates over a copy because UnloadAudioData erases from the set.
    auto clips = loadedClips();
    for (AudioClip* c : clips) c->UnloadAudioData();
}

}  // namespace engine
