/*
 * Plays clips on SDL_mixer channels and hands callers voice ids instead of channel numbers. Play
 * lets the mixer pick a free channel and notes the new id in channelVoice_; Stop, SetVolume and
 * IsPlaying look the id up again through ChannelOf. When a channel is reused its old id is
 * overwritten, so a late call with that id finds nothing and does not touch the newer sound.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 32;

// Maps [0, 1] to SDL_mixer's 0 to 128, rounded: 0.5 gives 64. NaN and infinity give silence; clamp
// alone would let NaN through to lround.
int MixVolume(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    Close();
}

bool MixerAudioBackend::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("audio: no OGG support, WAV only: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device: ") + Mix_GetError());
        // The steps above are undone here, since Close returns at once while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    open_ = true;
    Log::Info(std::string("audio: sound device open (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void MixerAudioBackend::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Clips are released after the channels stop and while the mixer is still open.
    AudioClip::UnloadAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channelVoice_.clear();
    open_ = false;
}

int MixerAudioBackend::Play(AudioClip& clip, const PlayedSound& play) {
    if (!open_ || !clip.LoadAudioData()) return 0;
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.data()), play.loop ? -1 : 0);
    // The mixer returns -1 when no channel is free; the warning is logged for the first drop only.
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
        if (!warnedBusy_) Log::Warning("audio: every channel is busy; \"" + clip.name() + "\" was dropped");
        warnedBusy_ = true;
        return 0;
    }
    Mix_Volume(channel, MixVolume(play.muted ? 0.f : play.volume));
    const int id = NewVoiceId();
    channelVoice_[static_cast<size_t>(channel)] = id;
    return id;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    for (size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudioBackend::Stop(int voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<size_t>(ch)] = 0;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioBackend::StopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

}  // namespace engine
