// The battle scene's screen: it owns the battle's screen objects and templates and offers the small screen
// operations the rest of the battle calls. The heads-up display of play time, kills, hit points, stamina
// and upgrade counters; the mission list; the upgrade icons; the pause screen; the rewards and mission
// stars of the result popups with the rewarded-ad claim after a defeat; restart, exit and the return to
// the hub; camera shake; the talk and emotion balloon over the character; the low-health flash.
//
// The pause holds its own time stop ("Pause"); restart, exit and the return to the hub release every stop
// before the scene changes, so the next scene never starts with time stood still.
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class RectTransform;
class Label;
class Slider;
class Button;
}  // namespace engine

class Player;
class UserData;
class SoundManager;
class GameManager;
class DesignTables;

class GameScene : public MonoSingleton<GameScene> {
public:
    static constexpr const char* kPauseStop = "Pause";

    // World camera (carries the camera shake) and screen camera.
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> UICamera;
    // Screen area in which damage numbers are placed.
    engine::Ref<engine::RectTransform> targetRectTr;
    // Screen root: parent of popups, icons, alerts and messages.
    engine::Ref<engine::GameObject> Canvas;
    // The on-screen stick with its direction pads.
    engine::Ref<engine::GameObject> Controller;
    // Parents that the skills attach their effects to.
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> RotationObject;
    engine::Ref<engine::GameObject> SlowRotationObject;
    // Parent of the talk and emotion balloon (follows the character).
    engine::Ref<engine::GameObject> PlayerEmotion;
    // Parents of boss bars, damage numbers and skill slots.
    engine::Ref<engine::GameObject> HpBar;
    engine::Ref<engine::GameObject> DamageLabel;
    engine::Ref<engine::GameObject> SkillUseSlot;
    // The play panel: play time, kills, missions, counters.
    engine::Ref<engine::GameObject> PlayInfo;
    engine::Ref<engine::Label> Label_PlayTime;
    engine::Ref<engine::Label> MonsterKillCount;
    engine::Template HpAlert;
    // The goal arrow.
    engine::Ref<engine::GameObject> GoalNavigation;
    engine::Ref<engine::GameObject> Mission;
    // The boss panel.
    engine::Ref<engine::GameObject> BossInfo;
    engine::Ref<engine::Slider> Slider_BossHp;
    engine::Ref<engine::Label> Label_BossName;
    engine::Ref<engine::GameObject> BossWarningSign;
    // The player's bars.
    engine::Ref<engine::GameObject> PlayerHpBar;
    engine::Ref<engine::Slider> Slider_Stamina;
    engine::Ref<engine::Slider> Slider_Hp;
    engine::Ref<engine::Label> Label_Hp;
    // The five upgrade counters.
    engine::Ref<engine::Label> Label_AttackDamageCount;
    engine::Ref<engine::Label> Label_NormalMissileCount;
    engine::Ref<engine::Label> Label_RotationMissileCount;
    engine::Ref<engine::Label> Label_AttackSpeedCount;
    engine::Ref<engine::Label> Label_RotationSpeedCount;
    // The three battle popups.
    engine::Ref<engine::GameObject> GameStartPopup;
    engine::Ref<engine::GameObject> GameOverPopup;
    engine::Ref<engine::GameObject> StageClearPopup;
    // The user level bar shown over the result popups.
    engine::Ref<engine::GameObject> Top;
    engine::Ref<engine::Label> Labal_UserLevel;
    engine::Ref<engine::Label> Label_UserLevelExp;
    engine::Ref<engine::Slider> Slider_ExpGauge;
    // Screen pieces created on demand (an unset template creates nothing).
    engine::Template UserLevelUpPopup;
    engine::Template EmotionBalloon;
    engine::Template ArtifactSlot;
    engine::Template RewardSlot;
    engine::Template StarWhitePrefab;
    engine::Template StarYellowPrefab;
    engine::Template SkillSlot;
    engine::Template MirtletBuffSlot;
    engine::Template SplashMessage_Outgame_Large;
    engine::Template MissionList_WhiteVersion;
    engine::Template AdsConfirmPopup;
    engine::Ref<engine::GameObject> PausePopup;
    // Developer status panel and its line template.
    engine::Ref<engine::GameObject> DEV_PlayerStatus;
    engine::Template Label_ArtifactEffect;

    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<::Player> player;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<::GameManager> gameManager;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void PlayInfoUpdate();
    void MissionListUpdate();
    void MirtletBuffStatusUpdate();
    // A 0.5 s icon for upgrade kind 0 ... 4; any other kind shows nothing.
    void ShowMirtletBuffIcon(int kind);
    void ShowPausePopup();
    void ResumeGame();
    // Fills the result popup: rewards, user level bar, mission stars (and the ad claim after a defeat).
    void RewardInfoUpdate(bool isClear, int gold, int gem, int artifactIndex);
    void UserLevelInfoUpdate();
    void ShowAdsConfirmPopup(int gold, int artifactIndex);
    void WaitAdsReward();
    void ReStart();
    void ExitGame();
    void GoLobby();
    void ShowSplashMessage_Outgame_Large(const std::string& text);
    // Shakes the world camera for `seconds`.
    void DoCameraShake(float seconds);
    // Kind 0: a talk balloon with `talkText` (already translated); kind 1: the emotion `emotionType`.
    void ShowPlayerEmotion(int kind, const std::string& talkText, const std::string& emotionType = "");
    // The low-health flash (1 s).
    void ShowHpAlert();

    // The gold and artifact shown after a defeat, which the ad claim grants.
    int shownGold() const { return shownGold_; }
    int shownArtifactIndex() const { return shownArtifactIndex_; }

private:
    engine::Routine MissionStarRoutine(engine::Ref<engine::GameObject> area);
    engine::Routine AdsRewardRoutine();

    int shownGold_ = 0;
    int shownArtifactIndex_ = -1;
    bool adsClaimWired_ = false;
};
