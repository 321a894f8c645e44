// The audio backend on a real sound device, through SDL_mixer: every voice is a mixer channel playing a
// clip's samples, looping or once. Open() starts SDL's audio and the mixer; Close() stops every channel,
// releases the loaded clips and closes the device.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    ~MixerAudioBackend() override;
    // false with a logged reason when no device can be opened.
    bool Open();
    void Close();

    bool isDevice() const override { return true; }
    int Play(AudioClip& clip, const PlayedSound& play) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void StopAll() override;

private:
    int ChannelOf(int voice) const;
    std::vector<int> channelVoice_;  // the voice each channel plays now (0: none)
    bool open_ = false;
    bool warnedBusy_ = false;
};

}  // namespace engine
