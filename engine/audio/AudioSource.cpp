/*
 * Plays sounds as one main voice, which Play replaces, plus overlapping one-shots, holding only
 * their backend voice ids. Each one-shot keeps its own scale so that Refresh can reapply volume
 * and mute to it later. Disabling or destroying the source stops the voices it still holds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
float Clamp01(float v) {
    // std::clamp would let NaN through; infinity also gives 0, not 1.
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

PlayedSound Describe(const AudioSource& s, const AudioClip& clip, float volume, bool oneShot, bool loop) {
    PlayedSound p;
    p.clip = clip.name();
    p.source = s.gameObject() ? s.gameObject()->name : std::string();
    // The volume is passed without mute applied; the muted flag carries that separately.
    p.volume = volume;
    p.oneShot = oneShot;
    p.loop = loop;
    p.muted = s.mute();
    p.frame = Engine::HasCurrent() ? Time::frameCount() : -1;
    return p;
}
}  // namespace

AudioSource::~AudioSource() {
    StopVoices();
}

void AudioSource::SetVolume(float v) {
    volume_ = Clamp01(v);
    Refresh();
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    Refresh();
}

// Pushes the volume (0 while muted) to the sounds that still play, and forgets those that ended.
void AudioSource::Refresh() {
    AudioBackend& b = Audio::Backend();
    const float gain = mute_ ? 0.f : volume_;
    // The id may belong to a sound that has ended, but ids are never reused, so no other sound is
    // changed.
    if (voice_) b.SetVolume(voice_, gain);
    std::erase_if(oneShots_, [&](const std::pair<int, float>& v) { return !b.IsPlaying(v.first); });
    for (auto& [voice, scale] : oneShots_) b.SetVolume(voice, gain * scale);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip_) return;
    AudioBackend& b = Audio::Backend();
    if (voice_) b.Stop(voice_);
    voice_ = b.Play(*clip_, Describe(*this, *clip_, volume_, false, loop_));
}

void AudioSource::Stop() {
    StopVoices();
}

void AudioSource::StopVoices() {
    AudioBackend& b = Audio::Backend();
    if (voice_) b.Stop(voice_);
    voice_ = 0;
    for (auto& [voice, scale] : oneShots_) b.Stop(voice);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) return;
    // There is no upper limit: volume 0.5 with scale 3 sends 1.5 to the backend.
    const float scale = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
    AudioBackend& b = Audio::Backend();
    // Drops ended one-shots here too, or the list would keep growing while volume and mute stay
    // unchanged.
    std::erase_if(oneShots_, [&](const std::pair<int, float>& v) { return !b.IsPlaying(v.first); });
    const int voice = b.Play(*clip, Describe(*this, *clip, volume_ * scale, true, false));
    if (voice) oneShots_.emplace_back(voice, scale);
}

bool AudioSource::isPlaying() const {
    // Looks at the main voice only; a source playing just one-shots reports false.
    return voice_ != 0 && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::OnDisable() {
    StopVoices();
}

}  // namespace engine
