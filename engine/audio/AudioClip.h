// A named sound: a WAV or OGG file under the data folder, or a null clip with only a name (made in code,
// or when headless). The file's samples are loaded by the sound device on first play and can be
// released with UnloadAudioData (they load again when next played). Clips are shared by the sources that
// play them; holders keep an AudioClipPtr.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A clip of a sound file. The file is only checked here (a missing one is logged); it is read when
    // the clip is first played on a sound device.
    static std::shared_ptr<AudioClip> Load(const std::string& name, const std::string& path);
    // A clip with no file. `length` in seconds, when known, lets the null backend end a play on time.
    static std::shared_ptr<AudioClip> Null(const std::string& name, float length = 0);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Seconds; 0 while unknown (a file not yet loaded, or a null clip made without one).
    float length() const { return length_; }

    // Loads the samples for the open sound device; false (logged once) when the file cannot be read or
    // no device is open. Does nothing when already loaded.
    bool LoadAudioData();
    void UnloadAudioData();
    bool loaded() const { return data_ != nullptr; }
    // The device's sample data (SDL_mixer's chunk); nullptr until loaded.
    void* data() const { return data_; }

    // Releases the samples of every loaded clip (the sound device is closing).
    static void UnloadAll();

private:
    AudioClip(std::string name, std::string path, float length);
    std::string name_, path_;
    float length_ = 0;
    void* data_ = nullptr;
    bool loadFailed_ = false;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
