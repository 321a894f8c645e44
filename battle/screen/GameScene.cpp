/*
 * Carries the battle's state onto its screen, and the buttons' choices back to the game manager,
 * the user data and the scene loader. Awake finds the shared objects, Start reaches the player
 * through the manager and fills the panels, and Update then keeps time, kills and bars current.
 * When a run is settled, RewardInfoUpdate fills the popup that fits the result and, after a
 * defeat, wires the path from the claim button through the ad offer to the routine that pays. The
 * methods that load another scene first clear the map objects and release the time stops.
 */
#include "battle/screen/GameScene.h"

#include <algorithm>
#include <optional>

#include "battle/player/Player.h"
#include "battle/screen/CameraShake.h"
#include "battle/screen/GameOverPopup.h"
#include "battle/screen/StageClearPopup.h"
#include "battle/stage/GameManager.h"
#include "common/EmotionBalloon.h"
#include "common/SplashMessage_Outgame.h"
#include "core/ApplicationManager.h"
#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/MissionText.h"
#include "core/SoundManager.h"
#include "core/TimeConverter.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/util/Format.h"
#include "rules/ActionPointRule.h"
#include "rules/MissionMarks.h"
#include "rules/StageChoice.h"
#include "rules/StageResult.h"
#include "rules/UserLevelRule.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"

using namespace engine;

namespace {

// Gives nullptr both when no child has the name and when the child lacks the component, so one
// check at the call covers a template that leaves the part out.
template <class T>
T* FindChildComponent(GameObject* root, const std::string& name) {
    GameObject* o = FindInChildren(root, name);
    return o ? o->GetComponent<T>() : nullptr;
}

void ShowChild(GameObject* root, const std::string& name, bool on) {
    if (GameObject* o = FindInChildren(root, name)) o->SetActive(on);
}

// Without a localisation manager the term itself is shown, so a label gets its key instead of
// staying blank.
std::string Tr(const std::string& term) {
    LocManager* loc = LocManager::Instance();
    return loc ? loc->Translate(term) : term;
}

void SetLabel(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

void SetSlider(const Ref<Slider>& slider, float v) {
    if (Slider* s = slider.Get()) s->SetValue(v);
}

}  // namespace

void GameScene::Awake() {
    // The application manager opens this screen's pause when the game goes to the background.
    ApplicationManager::OpenPausePopup = [] {
        // The scene is looked up when the hook is called, not captured here, so the hook holds no
        // pointer to this object.
        if (GameScene* scene = GameScene::Instance()) scene->ShowPausePopup();
    };
    userData = UserData::Instance();
    tables = DesignData::Tables();
    soundManager = SoundManager::Instance();
    gameManager = ::GameManager::Instance();
}

void GameScene::Start() {
    // Relies on Awake having stored the manager. The panels below read `player`, so it has to be
    // set before they are filled.
    if (::GameManager* gm = gameManager.Get())
        if (GameObject* p = gm->Player.Get()) player = p->GetComponent<::Player>();
    PlayInfoUpdate();
    MissionListUpdate();
    MirtletBuffStatusUpdate();
}

// The mission list and the buff counts are not refreshed here; whatever changes them has to call
// their update methods.
void GameScene::Update() {
    PlayInfoUpdate();
}

// The balloon parent follows the character on screen. The balloon stays inside the screen's width and
// slides to the right of the play panel where it would cover it.
void GameScene::LateUpdate() {
    ::Player* pl = player.Get();
    Camera* cam = MainCamera.Get();
    RectTransform* rect = RectOf(PlayerEmotion.Get());
    // Leaves the balloon parent where it was when the player, the camera or the parent itself is
    // missing.
    if (!pl || !cam || !rect) return;
    Vec2 canvas = cam->WorldToCanvasPoint(pl->transform().position() + Vec3{0, 1.3f, 0});
    // With both anchors at the corner (0, 0), the anchored position can take the canvas point
    // directly, without an offset for the parent's centre.
    rect->SetAnchors({0, 0}, {0, 0});
    // The balloons' extent around the parent's point.
    float left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (Transform* child : rect->transform().children()) {
        RectTransform* b = RectOf(child->gameObject());
        // Hidden balloons are left out, so they neither widen the extent nor cause the position to
        // be clamped.
        if (!b || !child->gameObject()->activeSelf()) continue;
        Vec2 c = b->anchoredPosition(), half = b->size() * 0.5f;
        // The extent starts at 0 on each side, so it includes the parent's own point even when a
        // balloon sits wholly to one side of it.
        left = std::min(left, c.x - half.x);
        right = std::max(right, c.x + half.x);
        top = std::min(top, c.y - half.y);
        bottom = std::max(bottom, c.y + half.y);
        any = true;
    }
    if (any) {
        constexpr float kMargin = 8;
        // The extent narrows the range for the parent's point: a balloon 200 wide and centred on
        // it gives left -100 and right 100, so x stays between 108 and the canvas width less 108.
        // The bounds keep their order while the extent and both margins fit into that width.
        canvas.x = std::clamp(canvas.x, kMargin - left, RectTransform::kCanvasSize.x - kMargin - right);
        GameObject* infoObject = PlayInfo.Get();
        RectTransform* info = RectOf(infoObject);
        if (info && infoObject->activeInHierarchy()) {
            Vec2 c = info->anchoredPosition(), half = info->size() * 0.5f;
            // Compares heights alone: the balloon's vertical span must cross the panel's before x
            // is touched.
            bool overlapsRows = canvas.y + bottom > c.y - half.y && canvas.y + top < c.y + half.y;
            // Puts the balloon's left edge 8 past the panel's right edge. With the panel ending at
            // 300 and left at -100, x becomes at least 408. This runs after the clamp, so clearing
            // the panel takes precedence over the right margin.
            if (overlapsRows) canvas.x = std::max(canvas.x, c.x + half.x + kMargin - left);
        }
    }
    rect->SetAnchoredPosition(canvas);
}

// A scene that goes while paused leaves no stop behind, and no pause hook.
void GameScene::OnDestroy() {
    Time::ReleaseStop(kPauseStop);
    ApplicationManager::OpenPausePopup = nullptr;
}

void GameScene::PlayInfoUpdate() {
    ::GameManager* gm = gameManager.Get();
    if (!gm) return;
    SetLabel(Label_PlayTime, TimeConverter::SecondToTimeMaxMin(gm->playTime));
    SetLabel(MonsterKillCount, std::to_string(gm->MonsterKillCount()));
    if (::Player* pl = player.Get()) {
        // The maximum is tested first so that a maximum of 0 gives an empty bar instead of a
        // division by zero; the health bar follows the same rule.
        SetSlider(Slider_Stamina, pl->MaxStamina() > 0 ? pl->Stamina() / pl->MaxStamina() : 0);
        SetSlider(Slider_Hp, pl->MaxHp() > 0 ? pl->Hp() / pl->MaxHp() : 0);
        SetLabel(Label_Hp, FormatNumber(pl->Hp(), "0.#"));
    }
}

void GameScene::MissionListUpdate() {
    GameObject* mission = Mission.Get();
    ::GameManager* gm = gameManager.Get();
    if (!mission || !gm || !tables) return;
    // The old lines go first, so the list can be rebuilt at any time without doubling.
    DestroyChildren(mission);
    const StageTableData& row = gm->StageRow();
    UserData* user = userData.Get();
    int stage = ::GameManager::stage;
    // Stages count from 1 and the saved marks from 0, so stage 3 reads entry 2. A stage outside
    // the saved range, or missing user data, counts as no marks.
    int marks = user && stage >= 1 && stage - 1 < static_cast<int>(user->missionClear.size())
                    ? user->missionClear[static_cast<size_t>(stage - 1)]
                    : 0;
    const auto& missions = tables->missionTable.dataArray;
    for (size_t i = 0; i < row.missionindex.size(); ++i) {
        int m = row.missionindex[i];
        // A mission number outside the table skips its line but still uses up its place `i`, so
        // the marks of the later missions do not shift.
        if (m < 0 || m >= static_cast<int>(missions.size()) || !MissionList_WhiteVersion) continue;
        GameObject* line = Instantiate(MissionList_WhiteVersion, &mission->transform());
        if (!line) continue;
        const MissionTableData& data = missions[static_cast<size_t>(m)];
        if (Label* l = FindChildComponent<Label>(line, "Label_Description"))
            l->SetText(MissionText::Line(data));
        // The mark goes by the mission's place in the stage row, not by its table index: with
        // missions {4, 7} the second line takes its text from entry 7 and its star from mark 1.
        bool done = MissionMarks::IsCleared(marks, static_cast<int>(i));
        ShowChild(line, "Image_StarYellow", done);
        ShowChild(line, "Image_StarWhite", !done);
    }
}

void GameScene::MirtletBuffStatusUpdate() {
    ::Player* pl = player.Get();
    if (!pl) return;
    SetLabel(Label_AttackDamageCount, FloatToText(pl->AttackDamageCount()));
    // Shown as the extra missiles beyond the first: a count of 3 is displayed from the value 2.
    SetLabel(Label_NormalMissileCount, FloatToText(pl->NormalMissileCount() - 1));
    SetLabel(Label_RotationMissileCount, FloatToText(pl->RotationMissileCount()));
    SetLabel(Label_AttackSpeedCount, FloatToText(pl->AttackSpeedCount()));
    SetLabel(Label_RotationSpeedCount, FloatToText(pl->RotationSpeedCount()));
}

// Shows a short-lived slot naming one buff. `kind` indexes both arrays, so their order must agree:
// 3 picks the attack speed image and the attack speed term. A new kind needs an entry in each
// array, and the range check and the loop bound raised with it.
void GameScene::ShowMirtletBuffIcon(int kind) {
    static const char* const images[] = {"Image_AttackDamagecount", "Image_NormalMissileCount",
                                         "Image_RotationMissileCount", "Image_AttackSpeedCount",
                                         "Image_RotationSpeedCount"};
    static const char* const terms[] = {
        "mirtletbuff_attackdamagecount_up", "mirtletbuff_normalmissilecount_up",
        "mirtletbuff_rotationmissilecount_up", "mirtletbuff_attackspeedcount_up",
        "mirtletbuff_rotationspeedcount_up"};
    if (kind < 0 || kind > 4 || !MirtletBuffSlot) return;
    GameObject* slot = Instantiate(MirtletBuffSlot, TransformOf(Canvas));
    if (!slot) return;
    // Each of the five images is set explicitly, so the result does not depend on which of them
    // the template leaves visible.
    for (int k = 0; k < 5; ++k) ShowChild(slot, images[k], k == kind);
    if (Label* l = FindChildComponent<Label>(slot, "Label_MirtletBuffName")) l->SetText(Tr(terms[kind]));
    Destroy(slot, 0.5f);
}

// Resuming always brings the stick back, also when the pause came during the start popup or the landing.
void GameScene::ShowPausePopup() {
    SetActive(PausePopup, true);
    SetActive(Controller, false);
    // The stop is held under the pause's own key, so ResumeGame and OnDestroy can release it
    // without touching stops held under other keys.
    Time::HoldStop(kPauseStop);
}

void GameScene::ResumeGame() {
    SetActive(PausePopup, false);
    SetActive(Controller, true);
    Time::ReleaseStop(kPauseStop);
}

// Fills the reward and star areas of the popup that fits the result; the gold, gem and artifact
// values are displayed here, not granted. An artifact index of -1 means no artifact. If the popup
// or one of its areas is missing, that part is skipped.
void GameScene::RewardInfoUpdate(bool isClear, int gold, int gem, int artifactIndex) {
    shownGold_ = gold;
    shownArtifactIndex_ = artifactIndex;
    UserLevelInfoUpdate();

    GameObject* reward = nullptr;
    GameObject* stars = nullptr;
    if (isClear) {
        // The leading `::` names the popup's component type, because inside this class the plain
        // name is the member that refers to the popup object.
        if (auto* p = StageClearPopup.Get() ? StageClearPopup->GetComponent<::StageClearPopup>() : nullptr) {
            reward = p->Reward.Get();
            stars = p->MissionStatus.Get();
        }
    } else if (auto* p = GameOverPopup.Get() ? GameOverPopup->GetComponent<::GameOverPopup>() : nullptr) {
        reward = p->Reward.Get();
        stars = p->MissionStatus.Get();
        // The flag keeps a second settlement call from adding another listener, which would open
        // several offers on one press. The listener keeps the gold and artifact index of the call
        // that wired it.
        if (Button* claim = p->Button_AdsClaim.Get(); claim && !adsClaimWired_) {
            adsClaimWired_ = true;
            Ref<GameScene> self = this;
            claim->onClick.AddListener([self, gold, artifactIndex] {
                if (GameScene* s = self.Get()) s->ShowAdsConfirmPopup(gold, artifactIndex);
            });
        }
    }

    if (reward) {
        // Clears the slots left by an earlier call or placed there by the template before new ones
        // are added.
        DestroyChildren(reward);
        if (RewardSlot) {
            if (GameObject* slot = Instantiate(RewardSlot, &reward->transform())) {
                if (Label* l = FindChildComponent<Label>(slot, "Label_Count"))
                    l->SetText(std::to_string(gold));
                ShowChild(slot, "Image_Gold", true);
            }
            // Gems get a slot when there are some, while the gold slot appears even for 0.
            if (gem > 0)
                if (GameObject* slot = Instantiate(RewardSlot, &reward->transform())) {
                    if (Label* l = FindChildComponent<Label>(slot, "Label_Count"))
                        l->SetText(std::to_string(gem));
                    ShowChild(slot, "Image_Gem", true);
                }
        }
        if (artifactIndex != -1 && ArtifactSlot && tables &&
            artifactIndex < static_cast<int>(tables->artifactTable.dataArray.size()))
            if (GameObject* slot = Instantiate(ArtifactSlot, &reward->transform())) {
                const ArtifactTableData& a =
                    tables->artifactTable.dataArray[static_cast<size_t>(artifactIndex)];
                if (Image* frame = FindChildComponent<Image>(slot, "Image_GradeFrame"))
                    frame->color = ColorManager::GradeColor(a.grade);
                if (Label* l = FindChildComponent<Label>(slot, "Label_Name"))
                    l->SetText(Tr("Artifact/" + a.name));
                // The slot serves as a picture here, so its button is switched off.
                if (Button* b = FindChildComponent<Button>(slot, "Button_Slot")) b->interactable = false;
            }
    }
    if (stars) {
        DestroyChildren(stars);
        StartRoutine(MissionStarRoutine(stars));
    }
}

// Yellow stars for the cleared missions one by one, then the white ones at once.
Routine GameScene::MissionStarRoutine(Ref<GameObject> area) {
    ::GameManager* gm = gameManager.Get();
    UserData* user = userData.Get();
    if (!gm || !user) co_return;
    // The star total comes from the stage row, so yellow and white stars together equal the number
    // of missions in it.
    int n = static_cast<int>(gm->StageRow().missionindex.size());
    int stage = ::GameManager::stage;
    int marks = stage >= 1 && stage - 1 < static_cast<int>(user->missionClear.size())
                    ? user->missionClear[static_cast<size_t>(stage - 1)]
                    : 0;
    // The cleared missions are counted first because the stars are sorted by colour, not by
    // mission: with marks on the first and third of three, two yellow stars come 0.3 seconds apart
    // and one white star follows 0.3 seconds later.
    int c = 0;
    for (int i = 0; i < n; ++i)
        if (MissionMarks::IsCleared(marks, i)) ++c;
    for (int i = 0; i < c; ++i) {
        // Checked again on each pass, since the popup may have been destroyed during the wait.
        if (!area || !StarYellowPrefab) co_return;
        Instantiate(StarYellowPrefab, &area->transform());
        co_await WaitSeconds(0.3);
    }
    if (!area || !StarWhitePrefab) co_return;
    for (int i = 0; i < n - c; ++i) Instantiate(StarWhitePrefab, &area->transform());
}

void GameScene::UserLevelInfoUpdate() {
    SetActive(Top, true);
    UserData* user = userData.Get();
    if (!user || !tables) return;
    int maxLevel = DesignData::Limits().maxUserLevel;
    SetLabel(Labal_UserLevel, Format("{0}", user->userLevel));
    // An empty result means there is no next level to reach, and the label then shows the word for
    // the maximum instead of a fraction such as 40/100.
    std::optional<int> required = UserLevelRule::RequiredExp(*user, *tables, maxLevel);
    SetLabel(Label_UserLevelExp, required ? Format("{0}/{1}", user->userExp, *required) : Tr("word_max"));
    SetSlider(Slider_ExpGauge, UserLevelRule::ExpGauge(*user, *tables, maxLevel));
}

// Builds the offer anew for each press of the claim button, fills it with a preview of the reward,
// and wires its watch button. An artifact appears as a general word and picture, not by name.
void GameScene::ShowAdsConfirmPopup(int gold, int artifactIndex) {
    if (!AdsConfirmPopup) return;
    GameObject* popupObject = Instantiate(AdsConfirmPopup, TransformOf(Canvas));
    auto* popup = popupObject ? popupObject->GetComponent<::AdsConfirmPopup>() : nullptr;
    if (!popup) return;
    popup->isGameSceneScene = true;
    if (GameObject* frame = popup->RewardFrame.Get()) {
        DestroyChildren(frame);
        if (RewardSlot) {
            if (GameObject* slot = Instantiate(RewardSlot, &frame->transform())) {
                if (Label* l = FindChildComponent<Label>(slot, "Label_Count"))
                    l->SetText(std::to_string(gold));
                ShowChild(slot, "Image_Gold", true);
            }
            if (artifactIndex != -1)
                if (GameObject* slot = Instantiate(RewardSlot, &frame->transform())) {
                    if (Label* l = FindChildComponent<Label>(slot, "Label_Count"))
                        l->SetText(Tr("word_artifact"));
                    ShowChild(slot, "Image_Artifact", true);
                }
        }
    }
    if (Button* watch = popup->Button_AdsWatch.Get()) {
        // The listeners hold references instead of raw pointers, so a press after the scene or the
        // offer is gone does nothing.
        Ref<GameScene> self = this;
        // The ad is asked for before the wait is registered, because the routine ends as soon as
        // it finds no ad being waited for.
        watch->onClick.AddListener([] {
            if (AdsManager* ads = AdsManager::Instance()) ads->Show();
        });
        watch->onClick.AddListener([self] {
            if (GameScene* s = self.Get()) s->WaitAdsReward();
        });
        // The offer has done its work once the ad is on its way.
        Ref<GameObject> offer = popupObject;
        watch->onClick.AddListener([offer] { SetActive(offer, false); });
    }
}

void GameScene::WaitAdsReward() {
    // The routine is started on the scene rather than on the offer, which the same press hides.
    StartRoutine(AdsRewardRoutine());
}

// A completion still set from an earlier ad belongs to no press of this offer and pays nothing; the
// routine waits while the ad of this press is loading or on screen, and pays at most once per run.
Routine GameScene::AdsRewardRoutine() {
    AdsManager::ForgetStaleCompletion();
    while (AdsManager::IsWaitingForAd()) co_await EndOfFrame();
    // An ad that ends without completion pays nothing and leaves the cover over the rewards.
    if (!AdsManager::isWatchingComplete) co_return;
    if (::GameManager* gm = gameManager.Get()) gm->CompensateAdsReward();
    if (auto* p = GameOverPopup.Get() ? GameOverPopup->GetComponent<::GameOverPopup>() : nullptr)
        SetActive(p->LockRewardFrame, false);
    // Cleared after paying, so this completion cannot be taken for that of a later ad.
    AdsManager::isWatchingComplete = false;
}

// Starts the same stage again for the price of an action point. The point is spent and the changed
// data sent before the scene is reloaded; `stage` is left as it is.
void GameScene::ReStart() {
    UserData* user = userData.Get();
    if (!user) return;
    // Having no points is caught first so that the player gets a message; a refusal by the
    // spending rule below returns silently.
    if (user->actionPoint <= 0) {
        ShowSplashMessage_Outgame_Large(Tr("warning_notenoughactionpoint"));
        return;
    }
    RuleResult<> spent = ActionPointRule::Spend(*user);
    if (!spent) return;
    user->UpdateServerData(spent.changed);
    if (::GameManager* gm = gameManager.Get()) gm->EliminateExistMapObject();
    // Every stop is released, not just the pause's, and the scale is reset, because this time
    // state does not belong to the scene and would carry over into the next one.
    Time::ReleaseAllStops();
    Time::SetTimeScale(1);
    SceneManager::LoadScene(2);
}

// Abandons the run: unlike GoLobby, it ends the game state and drops the play status, and it
// neither advances the stage nor writes the stage choice.
void GameScene::ExitGame() {
    Time::ReleaseAllStops();
    Time::SetTimeScale(1);
    if (::GameManager* gm = gameManager.Get()) {
        gm->SetGameState(GameState::End);
        gm->EliminatePlayStatus();
        gm->EliminateExistMapObject();
    }
    SceneManager::LoadScene(1);
}

void GameScene::GoLobby() {
    ::GameManager* gm = gameManager.Get();
    // The stage moves on before the choice is written, so clearing stage 3 stores 4, while a
    // defeat there stores 3.
    if (gm && gm->isStageClear) ::GameManager::stage += 1;
    StageChoice::Write(::GameManager::stage);
    if (gm) gm->EliminateExistMapObject();
    Time::ReleaseAllStops();
    Time::SetTimeScale(1);
    SceneManager::LoadScene(1);
}

void GameScene::ShowSplashMessage_Outgame_Large(const std::string& text) {
    if (!SplashMessage_Outgame_Large) return;
    GameObject* m = Instantiate(SplashMessage_Outgame_Large, TransformOf(Canvas));
    if (auto* msg = m ? m->GetComponent<SplashMessage_Outgame>() : nullptr)
        if (Label* l = msg->Message.Get()) l->SetText(text);
}

// Sets the time rather than adding to it, so a call with 0.2 during a one-second shake cuts it
// short. A camera without the shake component ignores the call.
void GameScene::DoCameraShake(float seconds) {
    if (Camera* cam = MainCamera.Get())
        if (auto* shake = cam->GetComponent<CameraShake>()) shake->shakeElapsedTime = seconds;
}

// Kind 0 shows talk text and kind 1 an emotion; with another kind the balloon stays as its
// template made it. The balloon becomes a child of `PlayerEmotion`, whose active children
// LateUpdate measures to keep them on screen.
void GameScene::ShowPlayerEmotion(int kind, const std::string& talkText, const std::string& emotionType) {
    if (!EmotionBalloon) return;
    GameObject* b = Instantiate(EmotionBalloon, TransformOf(PlayerEmotion));
    auto* balloon = b ? b->GetComponent<::EmotionBalloon>() : nullptr;
    if (!balloon) return;
    if (kind == 0) {
        SetActive(balloon->Talk, true);
        SetActive(balloon->Emotion, false);
        SetLabel(balloon->Label_Talk, talkText);
    } else if (kind == 1) {
        SetActive(balloon->Talk, false);
        SetActive(balloon->Emotion, true);
        balloon->emotionType = emotionType;
    }
}

void GameScene::ShowHpAlert() {
    if (!HpAlert) return;
    GameObject* a = Instantiate(HpAlert, TransformOf(Canvas));
    if (!a) return;
    // The red edge lies under the bars, labels and buttons of the screen, so they stay readable, and fades
    // out over its second.
    a->transform().SetAsFirstSibling();
    if (auto* image = a->GetComponent<Image>()) {
        // The tween reaches the image through a reference that is checked on each access, because
        // the object is destroyed after the same second that the fade lasts.
        Ref<Image> ref(image);
        Tweens::To(
            image, [ref] { return ref ? ref->color : Color::Clear(); },
            [ref](Color c) {
                if (Image* i = ref.Get()) i->color = c;
            },
            image->color.WithAlpha(0), 1.0f)
            .SetEase(Ease::InQuad);
    }
    Destroy(a, 1);
}
