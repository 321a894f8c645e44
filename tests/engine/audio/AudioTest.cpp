/*
 * Exercises the engine's sound playback, mostly through the null backend, which opens no device
 * but records each started sound and keeps a list of the voices now sounding. Tests drive an
 * AudioSource, then compare Audio::Played(), the history, with Audio::Playing(), the present
 * state. Audio is reached through static calls, so its state is shared between tests and must be
 * reset around them. The last two tests pick an SDL driver through environment variables instead,
 * and put SDL_AUDIODRIVER back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

// The engine member is built before SetUp and destroyed after TearDown, so both resets happen
// while the engine and its objects exist. Tests that count records rely on this fresh start.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::InitNull(); }
    void TearDown() override { Audio::InitNull(); }
    Engine e;
};

}  // namespace

TEST_F(AudioTest, NullBackendRecordsPlaysAndOneShots) {
    GameObject* go = GameObject::Create("FXSpeaker");
    AudioSource* s = go->AddComponent<AudioSource>();
    auto music = AudioClip::Null("BGM_InGame");
    auto pop = AudioClip::Null("FX_PopupOpen");
    // One frame is stepped first so that the records made below carry frame number 1.
    e.Step(1.f / 60);

    s->SetClip(music);
    s->SetVolume(0.5f);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(pop, 0.5f);
    EXPECT_FALSE(Audio::IsDevice());

    auto played = Audio::Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "BGM_InGame");
    EXPECT_EQ(played[0].source, "FXSpeaker");
    EXPECT_EQ(played[0].volume, 0.5f);
    EXPECT_TRUE(played[0].loop);
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_EQ(played[0].frame, 1);
    EXPECT_EQ(played[1].clip, "FX_PopupOpen");
    // A one-shot's own scale multiplies the source volume: 0.5 * 0.5 = 0.25. Both values are exact
    // in binary, so plain equality works.
    EXPECT_EQ(played[1].volume, 0.25f);
    EXPECT_TRUE(played[1].oneShot);
    EXPECT_TRUE(s->isPlaying());

    // Two one-shots of the same clip overlap; the looping clip keeps playing.
    s->PlayOneShot(pop);
    EXPECT_EQ(Audio::Playing().size(), 3u);
    Audio::ClearPlayed();
    EXPECT_TRUE(Audio::Played().empty());
}

TEST_F(AudioTest, PlayRestartsStopEndsAndClipLengthEndsAOnceOnlyPlay) {
    GameObject* go = GameObject::Create("BGMSpeaker");
    AudioSource* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Null("Jingle", 0.5f));
    s->Play();
    s->Play();  // from the start again: one voice, two records
    EXPECT_EQ(Audio::Played().size(), 2u);
    EXPECT_EQ(Audio::Playing().size(), 1u);
    // Clip time advances with the stepped frames: 20 steps of 1/60 s make about 0.33 s, short of
    // the 0.5 s clip, and 40 steps make about 0.67 s, past its end.
    for (int i = 0; i < 20; ++i) e.Step(1.f / 60);
    EXPECT_TRUE(s->isPlaying());
    for (int i = 0; i < 20; ++i) e.Step(1.f / 60);
    EXPECT_FALSE(s->isPlaying());  // 0.5 s have passed

    s->SetClip(AudioClip::Null("Loop"));
    s->SetLoop(true);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Audio::Playing().empty());
    s->Play();
    s->SetClip(nullptr);
    s->Play();  // no clip: the old sound is left alone, nothing new starts
    // Two plays of the jingle and two of the loop make four; the Play without a clip adds no
    // record.
    EXPECT_EQ(Audio::Played().size(), 4u);
}

TEST_F(AudioTest, VolumeAndMuteReachPlayingSounds) {
    AudioSource* s = GameObject::Create("BGMSpeaker")->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Null("BGM_Lobby"));
    s->SetLoop(true);
    s->Play();
    // A fade in ten steps, as the music fade-out does it.
    for (int k = 0; k < 10; ++k) s->SetVolume(s->volume() - 0.1f);
    // The size is asserted first because the next line indexes element 0. The tolerance is there
    // because ten float subtractions of 0.1 need not land exactly on zero.
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_NEAR(Audio::Playing()[0].volume, 0, 1e-5f);
    EXPECT_NEAR(s->volume(), 0, 1e-5f);
    // Volume is clamped to the range 0 to 1, so -3 reads back as 0 and 7 as 1.
    s->SetVolume(-3);
    EXPECT_EQ(s->volume(), 0);
    s->SetVolume(7);
    EXPECT_EQ(s->volume(), 1);
    // Muting silences the voice but keeps it in the playing list, and the source's volume is not
    // lost: unmuting brings the voice back to 1.
    s->SetMute(true);
    EXPECT_EQ(Audio::Playing()[0].volume, 0);
    s->SetMute(false);
    EXPECT_EQ(Audio::Playing()[0].volume, 1);
}

TEST_F(AudioTest, DisabledOrInactiveSourcesPlayNothingAndStopWhenDisabled) {
    GameObject* go = GameObject::Create("BGMSpeaker");
    AudioSource* s = go->AddComponent<AudioSource>();
    s->SetClip(AudioClip::Null("BGM_Lobby"));
    s->SetLoop(true);
    s->Play();
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Audio::Playing().empty());
    s->Play();
    s->PlayOneShot(AudioClip::Null("FX_GetItem"));
    // The single record is the Play made while enabled; a disabled source drops both Play and
    // PlayOneShot without recording them.
    EXPECT_EQ(Audio::Played().size(), 1u);

    s->SetEnabled(true);
    go->SetActive(false);
    s->Play();
    EXPECT_EQ(Audio::Played().size(), 1u);
    go->SetActive(true);
    s->Play();
    // Only the explicit Play raises the count to 2; enabling the source and reactivating its
    // object did not start the sound again.
    EXPECT_EQ(Audio::Played().size(), 2u);

    // Destroying the source stops its sound.
    Destroy(go);
    // Destroy is carried out at the end of a frame, so a step is needed before the voice can be
    // gone.
    e.Step(1.f / 60);
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(AudioTest, MissingFileIsLoggedAndPlaysSilently) {
    // Old lines are dropped so that the match below can only come from this load.
    Log::ClearLines();
    // A failed load still returns a usable clip object with the given name, so callers can play it
    // without a null check.
    auto clip = AudioClip::Load("FX_Missing", "/no/such/sound.wav");
    EXPECT_TRUE(Log::Contains("/no/such/sound.wav"));
    EXPECT_FALSE(clip->LoadAudioData());  // no device, nothing loads
    AudioSource* s = GameObject::Create("FXSpeaker")->AddComponent<AudioSource>();
    s->PlayOneShot(clip);
    ASSERT_EQ(Audio::Played().size(), 1u);
    EXPECT_EQ(Audio::Played()[0].clip, "FX_Missing");
}

TEST(AudioDevice, DummyDriverFallsBackToTheNullBackend) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because a later setenv may invalidate the pointer from getenv. After
    // that, old serves only to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(Audio::InitDevice());
    EXPECT_FALSE(Audio::IsDevice());
    Audio::Shutdown();
    if (old)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
}

namespace {
// Half a second of a quiet 440 Hz tone, 22050 Hz mono 16-bit.
std::string WriteTone(const std::string& path) {
    const int rate = 22050, samples = rate / 2;
    std::vector<int16_t> pcm(samples);
    for (int i = 0; i < samples; ++i)
        pcm[i] = static_cast<int16_t>(2000 * std::sin(2 * kPi * 440 * i / rate));
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    // Half a second is 11025 samples of two bytes each, so 22050 bytes.
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data chunk header, then the samples. Here that is 36 + 22050 = 22086.
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    // A 16-byte format body follows: PCM, one channel, sample rate, bytes per second (22050 * 2 =
    // 44100), bytes per sample frame, bits per sample.
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    o.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    // The stream is flushed and closed as the function returns, so the caller can load the file
    // straight away.
    return path;
}
}  // namespace

// SDL's disk driver stands in for a sound card: the mixer backend really loads and mixes the clip.
TEST(AudioDevice, MixerBackendLoadsAndPlaysAWavFile) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    // The process id in the name keeps test processes running at the same time from sharing a
    // file.
    const std::string out = "/tmp/audio-disk-" + std::to_string(::getpid()) + ".raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    const bool open = Audio::InitDevice();
    // The driver choice matters only while the device opens, so it is restored here, ahead of the
    // skip, which leaves the function early.
    if (old)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    if (!open) {
        Audio::InitNull();
        GTEST_SKIP() << "no SDL disk audio driver here";
    }
    {
        Engine e;
        const std::string wav = WriteTone("/tmp/audio-tone-" + std::to_string(::getpid()) + ".wav");
        auto clip = AudioClip::Load("Tone", wav);
        AudioSource* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->SetLoop(true);
        s->Play();
        EXPECT_TRUE(clip->loaded());
        EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
        EXPECT_TRUE(s->isPlaying());
        s->SetVolume(0.3f);
        s->PlayOneShot(clip, 0.5f);
        EXPECT_TRUE(Audio::Played().empty());  // only the null backend records
        // The source is stopped before its clip's samples are unloaded.
        s->Stop();
        EXPECT_FALSE(s->isPlaying());
        clip->UnloadAudioData();
        EXPECT_FALSE(clip->loaded());
        s->Play();  // loads again
        EXPECT_TRUE(clip->loaded());
        Audio::Shutdown();  // releases the samples while the clip lives on
        EXPECT_FALSE(clip->loaded());
        EXPECT_FALSE(s->isPlaying());
        std::remove(wav.c_str());
    }
    std::remove(out.c_str());
    // Leaves the null backend in place for whatever test runs next in this process.
    Audio::InitNull();
}
