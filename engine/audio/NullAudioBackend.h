// The audio backend of headless runs and tests: nothing sounds, every play is recorded (clip, source,
// volume, one-shot or not, frame) and live voices keep their current volume so that tests can read a
// fade. A voice of a looping play, or of a clip of unknown length, lasts until stopped; otherwise it
// ends once the clip's length has passed in real time.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    bool isDevice() const override { return false; }
    int Play(AudioClip& clip, const PlayedSound& play) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void StopAll() override;

    const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // The voices still playing, with their current volume, in the order started.
    std::vector<PlayedSound> Playing() const;

private:
    struct Voice {
        PlayedSound sound;
        float length = 0;
        double startTime = 0;
    };
    static double Now();
    std::vector<PlayedSound> played_;
    std::map<int, Voice> voices_;
};

}  // namespace engine
