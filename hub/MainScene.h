// The controller of the hub scene (build index 1), the camp where the player character stands between
// battles. It owns what the hub shows outside its popups: the top bar with gold, gems and the user level,
// the compact top bar of the full-screen popups, the bottom bar with the character level-up and the power
// figure, the action points with their refill countdown, the chosen stage with its mission stars, and the
// character, which falls into the camp when the scene opens and jumps out when a stage starts. It holds
// the templates and persistent objects of the hub popups and opens them, shows the hub's transient
// messages, runs the action-point refill every frame and the user level-up check after the landing.
//
// The rules it applies are plain functions (ActionPointRule, CharacterLevelRule, StageSelectionRule,
// UserLevelRule); this component binds widgets, calls a rule, saves the changed fields and redraws.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {
class Button;
class Camera;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

class DesignData;
class DesignTables;
class MainScenePlayer;
class SoundManager;
class Temp_PlayerStats;
class UserData;

class MainScene : public MonoSingleton<MainScene> {
public:
    enum class MainScenePlayerState { Fall = 0, Auto = 1, Jump = 2 };
    using Clock = std::chrono::system_clock;

    engine::Ref<engine::Camera> MainCamera, UICamera;
    engine::Ref<engine::RectTransform> targetRectTr;
    engine::Ref<engine::GameObject> Canvas, Popup;
    engine::Ref<engine::GameObject> Main, MapButton, UIEffect, Top;
    engine::Ref<engine::Label> Label_GoldAmount, Label_GemAmount;
    engine::Ref<engine::Label> Labal_UserLevel, Label_UserLevelExp;
    engine::Ref<engine::Slider> Slider_ExpGauge;
    engine::Ref<engine::GameObject> SimpleTop;
    engine::Ref<engine::Label> Label_GoldAmount_Simple, Label_GemAmount_Simple, Label_StoneAmount_Simple;
    engine::Ref<engine::GameObject> Bottom;
    engine::Ref<engine::Label> Label_Level, Label_LevelUpGoldPrice, Label_Power;
    engine::Ref<engine::Button> Button_LevelUp, Button_MaxLevel;
    engine::Ref<engine::GameObject> StageInfoMainObject;
    engine::Ref<engine::Label> Label_Stage;
    engine::Ref<engine::GameObject> MissionClearProceed;
    engine::Ref<engine::GameObject> MainSceneObject, Effects, Character;
    engine::Template LevelUpEffect;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<MainScenePlayer> player;
    engine::MaterialPtr fogMaterial;
    engine::Ref<engine::GameObject> Fog;
    engine::Ref<engine::GameObject> Point_Monster, Point_Shelter, Point_Achievement, Point_Invest;

    // Popups shown and hidden (persistent scene objects) ...
    engine::Ref<engine::GameObject> CharacterPopup, ShopPopup, AchievementPopup, ShelterPopup, BookEntryPopup,
        InvestPopup;
    // ... and popups created from templates (they destroy themselves when hidden).
    engine::Template ArtifactPopup, UserLevelPopup, SkillPopup, StageDetailPopup, UserLevelUpPopup,
        RankingPopup, BookLevelUpPopup, AnnouncementPopup, SettingsPopup, CsPopup, NickNamePopup,
        LanguagePopup, AdsConfirmPopup, PurchaseConfirmPopup, ArtifactChestInfo;
    engine::Template SplashMessage_Outgame_Info, SplashMessage_Outgame_Large,
        SplashMessage_AttackDamageChange;
    engine::Template UILevelUpEffect;
    engine::Template StarYellowPrefab, StarYellowPrefab_Simple, StarWhitePrefab;
    engine::Template RewardFrame, RewardFrame_Small, RewardSlot;
    engine::Template ArtifactSlot, SkillSlot;
    engine::Ref<engine::GameObject> MainSceneDamageLabel;
    engine::Ref<engine::GameObject> Monster, _MainSceneMonster;
    engine::Template MainSceneMonsterPrefab, NormalDamageLabelPrefab, DieEffect, HitEffect;
    engine::Ref<engine::GameObject> PlayerEmotion, PlayerEmotionPos;
    engine::Template EmotionBalloon;
    engine::Ref<engine::Label> Label_ActionPoint, Label_RemainRefillTime;
    double refillElapsedSeconds = 0;
    std::vector<engine::Ref<engine::GameObject>> _InvestSlot, _AchievementSlot;
    engine::Ref<engine::GameObject> Button_Shelter, Button_Achievement, Button_Invest;
    engine::Ref<engine::GameObject> Shelter, Statue, CampFire;

    // The character-table row of every stat calculation; nothing changes it.
    static inline int selectedCharacter = 0;
    // The clock of the action-point refill (tests replace it).
    static inline std::function<Clock::time_point()> clock = [] { return Clock::now(); };

    MainScenePlayerState curMainScenePlayerState = MainScenePlayerState::Fall;
    engine::RoutineHandle autoActionCoroutine;

    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<DesignData> designData;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<Temp_PlayerStats> temp_PlayerStats;

    // The chosen stage, 1-based. Setting accepts 1 ... the playable bound, stores it and redraws the stage
    // info; other values are ignored.
    int EnterStage() const { return enterStage; }
    void EnterStage(int value);
    void EnterStageInfoUpdate();
    // The stage-entry jump; a second call while it runs does nothing.
    void StageStart();

    // The large message over the hub; returns it (nullptr when there is no canvas), so that a popup can
    // move it clear of its own text.
    engine::GameObject* ShowSplashMessage_Outgame_Large(const std::string& text);
    void ShowAttackDamageChangeMessage(float value, float change);
    void DoCameraShake(float seconds);
    // A balloon above the character: kind 0 says the talk line, kind 1 shows the emotion.
    void ShowPlayerEmotion(int kind, const std::string& talkKey, const std::string& emotionType);
    void UserLevelupChecker();
    void UserLevelInfoUpdate();
    void ActionPointUpdate();
    void CharacterLevelUp();
    void DeleteGuestAccount();
    void PlaceUiOverWorldObject(engine::GameObject* uiObject, engine::GameObject* worldObject, float offsetX,
                                float offsetY);

    // Popup openers: "PopupOpen", then show or create, then register with the back key. An opener whose
    // popup no screen has provided yet does nothing.
    void ShowShelterPopup();
    void ShowStageDetailPopup();
    void ShowBookEntryPopup();
    void ShowSettingsPopup();
    void ShowInvestPopup();
    void ShowAchievementPopup();
    void ShowAnnouncementPopup();
    void ShowUserLevelPopup();
    void ShowCharacterPopup();
    void ShowNickNamePopup();
    void ShowCsPopup();
    void ShowRankingPopup();
    void ShowArtifactChestInfoPopup();
    void ShowShopPopup();
    void ShowLanguagePopup();

    // Number of stage-entry jumps begun (tests).
    int stageStartCount() const { return stageStartCount_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine HubEnterRoutine();
    engine::Routine StageEnterRoutine();
    engine::Routine FogRadiusTween(float target);
    engine::Routine MissionStarRoutine();
    engine::Routine CharacterLevelUpRoutine();
    engine::Routine AutoActionRoutine();
    void BeginWalk(engine::GameObject* point);
    engine::Routine MonsterScene(std::string motion);
    engine::Routine RestScene(std::vector<std::string> talks);
    void Face(float xScale);
    engine::Routine OncePerSecondRoutine();

    engine::GameObject* ShowPersistent(const engine::Ref<engine::GameObject>& popup);
    engine::GameObject* CreatePopup(const engine::Template& popup,
                                    const engine::Ref<engine::GameObject>& parent);
    void PlayFX(const std::string& name);
    void SetFogRadius(float radius);
    float FogRadius() const;
    int DesignMaxStage() const;

    int enterStage = 1;
    int stageStartCount_ = 0;
    int languageSeen_ = -1;
    engine::RoutineHandle missionStarRoutine_;
    // The scene the idle actions are playing (stopped with them).
    engine::RoutineHandle autoActionStep_;
};
