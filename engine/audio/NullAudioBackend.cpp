/*
 * Keeps two records of what is played: played_, a log of each request as given, and voices_, the
 * live state that Stop and SetVolume change. A voice whose time has run out stays in voices_;
 * IsPlaying works out its end from the clock, and Playing filters by that.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
constexpr size_t kMaxRecords = 10000;  // long headless runs keep the latest plays only
}

double NullAudioBackend::Now() {
    // Without an engine the clock stands at 0, so timed voices do not run out.
    return Engine::HasCurrent() ? Time::unscaledTime() : 0.0;
}

int NullAudioBackend::Play(AudioClip& clip, const PlayedSound& play) {
    // At 10000 records the oldest 5000 go before the new one is added.
    if (played_.size() >= kMaxRecords) played_.erase(played_.begin(), played_.begin() + kMaxRecords / 2);
    played_.push_back(play);
    const int id = NewVoiceId();
    Voice v{play, clip.length(), Now()};
    if (play.muted) v.sound.volume = 0;  // live voices carry the volume heard
    voices_[id] = v;
    return id;
}

void NullAudioBackend::Stop(int voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.sound.volume = volume;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return v.sound.loop || v.length <= 0 || Now() - v.startTime < v.length;
}

void NullAudioBackend::StopAll() {
    voices_.clear();
}

std::vector<PlayedSound> NullAudioBackend::Playing() const {
    std::vector<PlayedSound> out;
    for (const auto& [id, v] : voices_)
        if (IsPlaying(id)) out.push_back(v.sound);
    return out;
}

}  // namespace engine
