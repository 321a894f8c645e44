// A sound source on a game object: a clip, a volume in [0, 1], a loop flag and a mute flag. Play starts
// the clip (again from the start if it was playing); PlayOneShot plays another clip once over whatever
// plays, at the source's volume times a scale. A disabled source, or one on an inactive object, plays
// nothing; disabling it stops what it plays, and so does destroying it. Volume and mute changes reach
// the sounds already playing.
#pragma once

#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void SetMute(bool on);

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // The clip started by Play is still sounding (one-shots do not count).
    bool isPlaying() const;

    void OnDisable() override;

private:
    void Refresh();
    void StopVoices();
    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    int voice_ = 0;
    std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
};

}  // namespace engine
