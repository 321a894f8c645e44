// The interface between audio sources and a sound output: the SDL_mixer device, or the null backend
// that plays nothing and records every play. A play returns a voice id (0 when nothing could play);
// sources stop, re-volume and poll their voices by id.
#pragma once

#include <string>

namespace engine {

class AudioClip;

// One play as the null backend records it, or one live voice.
struct PlayedSound {
    std::string clip;    // the clip's name
    std::string source;  // the name of the source's game object
    float volume = 1;    // source volume, times the one-shot's scale
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
    long frame = -1;  // the engine frame of the play (-1 outside an engine)
};

class AudioBackend {
public:
    // Voice ids are unique for the whole run, across backends, so a stale id never names a new voice.
    static int NewVoiceId() {
        static int next = 0;
        return ++next;
    }

    virtual ~AudioBackend() = default;
    virtual bool isDevice() const = 0;
    virtual int Play(AudioClip& clip, const PlayedSound& play) = 0;
    virtual void Stop(int voice) = 0;
    // volume already includes mute (0) and one-shot scales.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
