/*
 * Checks which clips the sound manager starts, how loud they are and when they stop, without
 * needing a sound device. The audio layer keeps a history of started sounds and a list of those
 * still playing, and the tests compare clip names and flags against both. Settings are kept in an
 * in-memory store that is emptied before each test, so music and effects start switched on.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

struct SoundFixture : ::testing::Test {
    Engine e;
    void SetUp() override {
        Audio::InitNull();
        DeviceStore::ResetInMemory();
    }
    SoundManager* Make() { return SoundManager::Instance(); }
};

}  // namespace

TEST_F(SoundFixture, MusicPlaysLoopedAtTheGivenVolume) {
    SoundManager* sm = Make();
    sm->SetBGM(sm->BGM_Lobby, 1.0f);
    auto played = Audio::Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "BGM_Lobby");
    EXPECT_TRUE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
    sm->SetBGM(sm->BGM_InGame, 0.5f);
    // The history keeps both tracks, but only one may still be playing: new music replaces the old
    // on the same speaker.
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_EQ(Audio::Playing()[0].clip, "BGM_InGame");
}

TEST_F(SoundFixture, SwitchesOffSilenceTheirSource) {
    // Written before the manager is made, so that it starts with both switches off.
    DeviceStore::SetInt("BGM", 0);
    DeviceStore::SetInt("FX", 0);
    SoundManager* sm = Make();
    sm->SetBGM(sm->BGM_Lobby, 1.0f);
    sm->SetBGMNull();
    sm->PlayFX("PopupOpen");
    EXPECT_TRUE(Audio::Played().empty());

    // Turning effects back on takes effect at the next settings update.
    DeviceStore::SetInt("FX", 1);
    sm->SoundSettingUpdate();
    sm->PlayFX("PopupOpen");
    ASSERT_EQ(Audio::Played().size(), 1u);
    EXPECT_TRUE(Audio::Played()[0].oneShot);
}

TEST_F(SoundFixture, FadeLowersATenthEveryTenthOfASecondThenStopsAndClears) {
    SoundManager* sm = Make();
    sm->SetBGM(sm->BGM_InGame, 0.5f);
    sm->SetBGMNull();
    AudioSource* speaker = sm->BGMSpeaker.Get();
    std::vector<float> volumes{speaker->volume()};
    // The limit of 12 steps ends the loop even if the clip is never cleared.
    for (int i = 0; i < 12 && speaker->clip(); ++i) {
        e.Step(0.1f);
        volumes.push_back(speaker->volume());
    }
    // Guards the indexing in the loop below.
    ASSERT_GE(volumes.size(), 10u);
    // The first drop comes with the call itself: 0.5 becomes 0.45 before any step. Each step then
    // takes 0.05, reaching 0 after nine, and the tenth stops the speaker and clears its clip. With
    // the starting value that makes 11 readings.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(volumes[static_cast<size_t>(i)], 0.45f - 0.05f * i, 1e-4f) << i;
    EXPECT_EQ(volumes.size(), 11u);  // ten steps, then the stop
    EXPECT_EQ(speaker->clip(), nullptr);
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(SoundFixture, EffectsPlayByExactNameOnly) {
    SoundManager* sm = Make();
    struct Case {
        const char* name;
        const char* clip;  // nullptr: silent
    } cases[] = {{"StageClear", "FX_StageClear"},   {"PopupClose", "FX_PopupClose"},
                 {"GetItem", "FX_GetItem"},         {"BossDie", "FX_BossDie"},
                 {"GameOver", "FX_GameOver"},       {"LevelUp", "FX_LevelUp"},
                 {"PopupOpen", "FX_PopupOpen"},     {"ShelterWin", "FX_ShelterWin"},
                 {"ShelterCard", "FX_ShelterCard"}, {"CharacterShoot", nullptr},
                 {"CharacterHit", nullptr},         {"CharacterDie", nullptr},
                 {"MonsterHit", nullptr},           {"Shoot", nullptr},
                 {"stageclear", nullptr},           {"", nullptr}};
    for (const Case& c : cases) {
        // Empties the history, so the count of one below belongs to this name alone.
        Audio::ClearPlayed();
        sm->PlayFX(c.name);
        auto played = Audio::Played();
        if (!c.clip) {
            EXPECT_TRUE(played.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.name;
        EXPECT_EQ(played[0].clip, c.clip);
        EXPECT_TRUE(played[0].oneShot);
    }
}

TEST_F(SoundFixture, MonsterDeathPicksAmongItsClips) {
    SoundManager* sm = Make();
    // A fixed seed makes the picks the same on each run, so the check for at least two different
    // clips cannot fail by chance.
    Random::Seed(7);
    std::set<std::string> clips;
    for (int i = 0; i < 30; ++i) sm->PlayFX("MonsterDie");
    for (const auto& p : Audio::Played()) clips.insert(p.clip);
    EXPECT_EQ(Audio::Played().size(), 30u);
    EXPECT_GE(clips.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    for (const auto& c : clips) EXPECT_EQ(c.rfind("FX_MonsterDie_", 0), 0u) << c;
}
