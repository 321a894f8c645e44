/*
 * Plays one music track and one-shot effects through two audio sources. Awake first makes missing
 * sources, then loads missing clips, then applies the stored switches, which needs the sources to
 * exist. SetBGM swaps the track at once, while SetBGMNull starts VolumeMute, a routine that lowers
 * the volume step by step and then clears the clip.
 */
#include "core/SoundManager.h"

#include "engine/util/DeviceStore.h"
#include "engine/util/Paths.h"
#include "engine/util/Random.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const std::string& name) {
    return AudioClip::Load(name, Paths::DataFile("sounds/" + name + ".wav"));
}

}  // namespace

void SoundManager::Awake() {
    MakeDefaultSpeakers();
    LoadDefaultClips();
    SoundSettingUpdate();
}

void SoundManager::MakeDefaultSpeakers() {
    auto make = [this](const char* name) {
        GameObject* go = GameObject::Create(name, &transform());
        return go ? go->AddComponent<AudioSource>() : nullptr;
    };
    // A source already set is kept as it is, its loop setting included; only one made here is set
    // to loop.
    if (!BGMSpeaker) {
        BGMSpeaker = make("BGMSpeaker");
        if (AudioSource* s = BGMSpeaker.Get()) s->SetLoop(true);
    }
    if (!FXSpeaker) FXSpeaker = make("FXSpeaker");
}

void SoundManager::LoadDefaultClips() {
    auto fill = [](AudioClipPtr& slot, const char* name) {
        if (!slot) slot = Clip(name);
    };
    fill(BGM_Lobby, "BGM_Lobby");
    fill(BGM_InGame, "BGM_InGame");
    fill(BGM_Boss, "BGM_Boss");
    // Filled only when wholly empty: a list with one clip set beforehand stays at one.
    if (FX_MonsterDie.empty())
        for (int i = 0; i < 3; ++i) FX_MonsterDie.push_back(Clip("FX_MonsterDie_" + std::to_string(i)));
    fill(FX_MonsterHit, "FX_MonsterHit");
    fill(FX_BossDie, "FX_BossDie");
    fill(FX_CharacterHit, "FX_CharacterHit");
    fill(FX_CharacterDie, "FX_CharacterDie");
    fill(FX_CharacterShoot, "FX_CharacterShoot");
    fill(FX_GetItem, "FX_GetItem");
    fill(FX_StageClear, "FX_StageClear");
    fill(FX_GameOver, "FX_GameOver");
    fill(FX_LevelUp, "FX_LevelUp");
    fill(FX_PopupOpen, "FX_PopupOpen");
    fill(FX_PopupClose, "FX_PopupClose");
    fill(FX_ShelterCard, "FX_ShelterCard");
    fill(FX_ShelterWin, "FX_ShelterWin");
}

void SoundManager::SoundSettingUpdate() {
    // Just the value 1 enables a source; with nothing stored, the default of 1 does.
    if (AudioSource* s = BGMSpeaker.Get()) s->SetEnabled(DeviceStore::GetInt("BGM", 1) == 1);
    if (AudioSource* s = FXSpeaker.Get()) s->SetEnabled(DeviceStore::GetInt("FX", 1) == 1);
}

void SoundManager::SetBGM(const AudioClipPtr& clip, float volume) {
    AudioSource* speaker = BGMSpeaker.Get();
    if (!speaker || !speaker->enabled()) return;
    // Playback stops before the old clip's audio data is unloaded, and only then does the new clip
    // take its place.
    speaker->Stop();
    if (const AudioClipPtr& old = speaker->clip()) old->UnloadAudioData();
    speaker->SetClip(clip);
    speaker->SetVolume(volume);
    speaker->Play();
}

void SoundManager::SetBGMNull() {
    AudioSource* speaker = BGMSpeaker.Get();
    if (!speaker || !speaker->enabled()) return;
    StartRoutine(VolumeMute(speaker->volume()));
}

Routine SoundManager::VolumeMute(float startVolume) {
    const float step = startVolume / 10;
    for (;;) {
        // Looked up again on each pass, since the source may be destroyed during the wait.
        AudioSource* speaker = BGMSpeaker.Get();
        if (!speaker) co_return;
        float v = speaker->volume();
        // From a volume of 0.5 the step is 0.05: ten passes lower it, 0.1 s apart, and the
        // eleventh lands here, about a second after the start. A start volume of 0 stops at once.
        if (v <= 0) {
            speaker->Stop();
            speaker->SetClip(nullptr);
            co_return;
        }
        // Ten equal steps reach zero exactly, not a rounding error above it.
        v -= step;
        if (v < startVolume * 1e-3f) v = 0;
        speaker->SetVolume(v);
        co_await WaitSeconds(0.1);
    }
}

void SoundManager::PlayFX(const std::string& name) {
    AudioSource* speaker = FXSpeaker.Get();
    if (name.empty() || !speaker || !speaker->enabled()) return;
    // Stays null for a name not matched below, and for "MonsterDie" with an empty list, so nothing
    // plays.
    AudioClipPtr clip;
    if (name == "StageClear")
        clip = FX_StageClear;
    else if (name == "PopupClose")
        clip = FX_PopupClose;
    else if (name == "GetItem")
        clip = FX_GetItem;
    else if (name == "BossDie")
        clip = FX_BossDie;
    else if (name == "GameOver")
        clip = FX_GameOver;
    else if (name == "LevelUp")
        clip = FX_LevelUp;
    else if (name == "PopupOpen")
        clip = FX_PopupOpen;
    else if (name == "ShelterWin")
        clip = FX_ShelterWin;
    else if (name == "ShelterCard")
        clip = FX_ShelterCard;
    else if (name == "MonsterDie" && !FX_MonsterDie.empty())
        clip = FX_MonsterDie[static_cast<size_t>(Random::Range(0, static_cast<int>(FX_MonsterDie.size())))];
    // "CharacterShoot", "CharacterHit", "CharacterDie", "MonsterHit" and every other name stay silent.
    if (clip) speaker->PlayOneShot(clip);
}
