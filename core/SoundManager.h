// The game's two audio sources and its clips: background music (played, and faded out over about a
// second) and named one-shot effects. The stored switches "BGM" and "FX" (1 on, default 1) enable the
// music and effects sources; a disabled music source ignores SetBGM and SetBGMNull, a disabled effects
// source ignores PlayFX. When the scene has not set the sources and clips, the manager makes its own two
// sources and loads the clips from data/sounds/.
#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class SoundManager : public MonoSingleton<SoundManager> {
public:
    engine::Ref<engine::AudioSource> BGMSpeaker;
    engine::Ref<engine::AudioSource> FXSpeaker;
    engine::AudioClipPtr BGM_Lobby;
    engine::AudioClipPtr BGM_InGame;
    engine::AudioClipPtr BGM_Boss;
    std::vector<engine::AudioClipPtr> FX_MonsterDie;
    engine::AudioClipPtr FX_MonsterHit;
    engine::AudioClipPtr FX_BossDie;
    engine::AudioClipPtr FX_CharacterHit;
    engine::AudioClipPtr FX_CharacterDie;
    engine::AudioClipPtr FX_CharacterShoot;
    engine::AudioClipPtr FX_GetItem;
    engine::AudioClipPtr FX_StageClear;
    engine::AudioClipPtr FX_GameOver;
    engine::AudioClipPtr FX_LevelUp;
    engine::AudioClipPtr FX_PopupOpen;
    engine::AudioClipPtr FX_PopupClose;
    engine::AudioClipPtr FX_ShelterCard;
    engine::AudioClipPtr FX_ShelterWin;

    // Reads the two switches and enables or disables the two sources.
    void SoundSettingUpdate();
    void SetBGM(const engine::AudioClipPtr& clip, float volume);
    // Fades the music out (a tenth of its volume every 0.1 s) and then stops it.
    void SetBGMNull();
    // Plays the named effect once over whatever plays; unknown names and the silent ones play nothing.
    void PlayFX(const std::string& name);

    void Awake() override;

private:
    engine::Routine VolumeMute(float startVolume);
    void MakeDefaultSpeakers();
    void LoadDefaultClips();
};
