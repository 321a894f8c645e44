/*
 * Runs the hub: it brings the character in, plays idle scenes, keeps the figures on the screen
 * current and opens popups. Start launches the entrance routine, which hands over to the idle
 * loop, while Update rewrites the labels from the user data on each frame. The player state goes
 * from Fall to Auto to Jump; the idle loop lives while it is Auto, and Jump blocks a second stage
 * start. Routines look their objects up again after waiting, because these may have been destroyed
 * meanwhile. Changes to the user's data are made by rule functions, and this class then sends them
 * to the server and redraws.
 */
#include "hub/MainScene.h"

#include <algorithm>
#include <cmath>

#include "common/EmotionBalloon.h"
#include "common/MessageTemplates.h"
#include "common/SplashMessage_Outgame.h"
#include "core/AnalyticsManager.h"
#include "core/BackButtonManager.h"
#include "core/BigIntConverter.h"
#include "core/DamageText.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "core/SoundManager.h"
#include "core/TimeConverter.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "hub/HubDamageLabel.h"
#include "hub/HubHooks.h"
#include "hub/MainScenePlayer.h"
#include "hub/Temp_PlayerStats.h"
#include "rules/ActionPointRule.h"
#include "rules/CharacterLevelRule.h"
#include "rules/IdleActionRule.h"
#include "rules/MissionMarks.h"
#include "rules/StageChoice.h"
#include "rules/StageSelectionRule.h"
#include "rules/UserLevelRule.h"
#include "services/BackEndManager.h"

using namespace engine;

namespace {}  // namespace

// Collects the shared managers and nothing from the scene, because the builder fills the scene
// fields after this has run.
void MainScene::Awake() {
    userData = UserData::Instance();
    designData = DesignData::Instance();
    tables = DesignData::Tables();
    soundManager = SoundManager::Instance();
    temp_PlayerStats = Temp_PlayerStats::Instance();
    if (Temp_PlayerStats* stats = temp_PlayerStats.Get()) {
        // The callback is stored in an object outside this one, so it holds a reference that can
        // turn null. There is room for one handler, and OnDestroy clears it.
        Ref<MainScene> self(this);
        stats->onAttackDamageChanged = [self](float value, float change) {
            if (MainScene* hub = self.Get()) hub->ShowAttackDamageChangeMessage(value, change);
        };
    }
}

int MainScene::DesignMaxStage() const {
    // Without design data the game counts as having a single stage.
    return designData ? designData->maxStage : 1;
}

void MainScene::Start() {
    if (SoundManager* sound = soundManager.Get()) sound->SetBGM(sound->BGM_Lobby, 1);

    // The power figure is right from the first frame.
    if (Temp_PlayerStats* stats = temp_PlayerStats.Get()) stats->PlayerStatsUpdate();

    // The stored stage goes through the setter: a value outside the stages the player has reached and the
    // game has (a cleared last stage, a stale store) is turned down, and the chosen stage stays 1 with its
    // label and stars undrawn until a stage is picked in the stage popup.
    if (UserData* user = userData.Get()) EnterStage(StageSelectionRule::ReadStoredStage(*user));

    // The stage info and the entrance stay hidden until HubEnterRoutine shows them on landing, so
    // no stage can be started during the fall.
    if (GameObject* o = StageInfoMainObject.Get()) o->SetActive(false);
    if (GameObject* o = MapButton.Get()) o->SetActive(false);
    if (GameObject* fog = Fog.Get())
        if (auto* r = fog->GetComponent<SpriteRenderer>()) {
            // Called for its side effect, with the result dropped; the material read on the next
            // line is the one the fog methods write to. This must happen before HubEnterRoutine
            // starts, because SetFogRadius does nothing while there is no material.
            r->material();
            fogMaterial = r->sharedMaterial;
        }
    UserLevelInfoUpdate();
    // The camp buttons are placed once. The camera and the camp objects stay where they are, so
    // there is no need to follow them on each frame.
    PlaceUiOverWorldObject(Button_Shelter.Get(), Shelter.Get(), 0, 0);
    PlaceUiOverWorldObject(Button_Achievement.Get(), Statue.Get(), 0, 0);
    PlaceUiOverWorldObject(Button_Invest.Get(), CampFire.Get(), 0, 0);
    StartRoutine(HubEnterRoutine());
    HubHooks::Run(HubHooks::InvestDataUpdate);
    HubHooks::Run(HubHooks::AchievementInitializer);
    StartRoutine(OncePerSecondRoutine());
}

void MainScene::OnDestroy() {
    // The stats object can outlive this scene, so the handler is taken back here.
    if (Temp_PlayerStats* stats = temp_PlayerStats.Get()) stats->onAttackDamageChanged = nullptr;
}

// The one way to change the chosen stage. A value that isn't selectable changes nothing at all; an
// accepted one is kept in the field, then stored, then drawn, so the label and stars show what was
// stored.
void MainScene::EnterStage(int value) {
    UserData* user = userData.Get();
    if (!user || !StageSelectionRule::IsSelectable(value, *user, DesignMaxStage())) return;
    enterStage = value;
    StageChoice::Write(value);
    EnterStageInfoUpdate();
}

void MainScene::EnterStageInfoUpdate() {
    if (Label* l = Label_Stage.Get()) l->SetText(std::to_string(enterStage));
    // A new choice replaces the stars still being drawn for the last one.
    if (missionStarRoutine_) StopRoutine(missionStarRoutine_);
    // The handle is kept so that the next choice can stop this drawing; two of them running
    // together would mix their stars in one row.
    missionStarRoutine_ = StartRoutine(MissionStarRoutine());
}

// Draws one star for each mission of the chosen stage, the cleared ones first. With 3 missions of
// which 2 are cleared, two yellow stars appear one after the other and then one white star.
Routine MainScene::MissionStarRoutine() {
    GameObject* parent = MissionClearProceed.Get();
    UserData* user = userData.Get();
    if (!parent || !user || !tables) co_return;
    // The old stars go before the stage number is checked, so a stage outside the table leaves an
    // empty row and not the stars of the previous stage.
    DestroyChildren(parent);
    const auto& stages = tables->stageTable.dataArray;
    // Stages count from 1 and the table from 0. The lower bound is tested first, since a stage of
    // 0 would otherwise turn into a huge index when 1 is taken off.
    if (enterStage < 1 || static_cast<size_t>(enterStage) > stages.size()) co_return;
    int n = static_cast<int>(stages[static_cast<size_t>(enterStage - 1)].missionindex.size());
    int c = MissionMarks::CountCleared(*user, *tables, enterStage - 1);
    Ref<GameObject> area(parent);
    for (int i = 0; i < c; ++i) {
        if (!area) co_return;
        Instantiate(StarYellowPrefab, &area->transform());
        // The pause lets other work run between stars, which is why the star row is tested again
        // on each pass.
        co_await WaitSeconds(0);
    }
    for (int i = 0; i < n - c; ++i) {
        if (!area) co_return;
        Instantiate(StarWhitePrefab, &area->transform());
    }
}

void MainScene::StageStart() {
    // One jump per visit: a second press while it runs neither restarts it nor loads twice.
    if (curMainScenePlayerState == MainScenePlayerState::Jump) return;
    // The idle loop and the scene it waits for are separate routines, so both are stopped.
    // Otherwise a monster or rest scene could go on changing the animation during the run to the
    // jump.
    if (autoActionCoroutine) StopRoutine(autoActionCoroutine);
    if (autoActionStep_) StopRoutine(autoActionStep_);
    autoActionCoroutine = {};
    // A walk still under way is finished at once, so that it doesn't pull against the move to the
    // middle that starts next.
    if (GameObject* p = Player.Get()) Tweens::Complete(p->transform());
    ++stageStartCount_;
    StartRoutine(StageEnterRoutine());
}

// Plays the exit in two halves of 0.5 s, first the run to the middle and then the jump with the
// closing fog, and loads the stage scene after 1 s in all.
Routine MainScene::StageEnterRoutine() {
    for (auto* o : {Top.Get(), Bottom.Get(), StageInfoMainObject.Get(), MapButton.Get()})
        if (o) o->SetActive(false);
    // Set before the first wait, so a further press finds the state already at Jump.
    curMainScenePlayerState = MainScenePlayerState::Jump;
    if (SoundManager* sound = soundManager.Get()) sound->SetBGMNull();
    MainScenePlayer* hero = player.Get();
    GameObject* playerObject = Player.Get();
    if (hero) hero->SetCharacterAnimation("run_left");
    if (hero && playerObject && hero->Character) {
        float x = playerObject->transform().position().x;
        // The figure is turned towards the middle: at x = -0.6 the difference is 0.6 and the scale
        // 2, while at x = 0.5 it is -0.5 and the scale -2. The move takes 0.3 s and so ends within
        // the 0.5 s wait.
        hero->Character->transform().SetLocalScale({0 - x >= 0 ? 2.f : -2.f, 2, 2});
        Tweens::Move(playerObject->transform(), {0, 0, 0}, 0.3f);
    }
    co_await WaitSeconds(0.5);

    // Looked up again because the player may have gone during the wait.
    hero = player.Get();
    if (hero) {
        hero->SetCharacterAnimation("jump");
        if (GameObject* c = hero->Character.Get())
            Tweens::Move(c->transform(), {0, 5, 0}, 0.5f).SetEase(Ease::InQuad);
    }
    StartRoutine(FogRadiusTween(0));
    DoCameraShake(0.1f);
    if (hero && Effects && Character)
        Instantiate(hero->LandingEffect, &Effects->transform(), Character->transform().position());
    co_await WaitSeconds(0.5);
    SceneManager::LoadScene(2);
}

// The figure drops from a height of 5 to the ground in 1 s, and the wait below has the same
// length, so shake, burst and buttons come at the landing. Changing one of the two times means
// changing the other.
Routine MainScene::HubEnterRoutine() {
    curMainScenePlayerState = MainScenePlayerState::Fall;
    SetFogRadius(0);
    if (MainScenePlayer* hero = player.Get())
        if (GameObject* c = hero->Character.Get()) {
            c->transform().SetPosition({0, 5, 0});
            hero->SetCharacterAnimation("initiate");
            Tweens::Move(c->transform(), {0, 0, 0}, 1.0f).SetEase(Ease::InBack);
        }
    co_await WaitSeconds(1.0);

    DoCameraShake(0.1f);
    StartRoutine(FogRadiusTween(0.4f));
    if (MainScenePlayer* hero = player.Get())
        if (Effects && Character)
            Instantiate(hero->LandingEffect, &Effects->transform(), Character->transform().position());
    if (GameObject* o = StageInfoMainObject.Get()) o->SetActive(true);
    if (GameObject* o = MapButton.Get()) o->SetActive(true);
    co_await WaitSeconds(0.1);

    StartRoutine(FogRadiusTween(0.15f));
    // The state must be Auto before the idle loop is started, since the loop ends as soon as it
    // finds another state.
    curMainScenePlayerState = MainScenePlayerState::Auto;
    autoActionCoroutine = StartRoutine(AutoActionRoutine());
    // Checked after the landing, so the level-up popup doesn't open over the fall.
    UserLevelupChecker();
}

// The idle actions of the camp, while the state is Auto: scenes picked at random from the user level's
// list, never the same one twice in a row when the list has two different names. A list with nothing the
// camp can play waits a frame per pick, so the hub never stalls.
Routine MainScene::AutoActionRoutine() {
    co_await WaitSeconds(1.0);
    UserData* user = userData.Get();
    if (!user || !tables) co_return;
    // The lists are read once, a second after the landing. A level gained in the check made at the
    // landing is therefore included, but a later one takes effect on the next visit.
    const std::vector<std::string> actions = IdleActionRule::ActionsAt(*tables, user->userLevel);
    const std::vector<std::string> talks = IdleActionRule::TalksAt(*tables, user->userLevel);
    std::string current;
    while (curMainScenePlayerState == MainScenePlayerState::Auto) {
        int pick = IdleActionRule::PickNext(actions, current, Random::Global());
        // A negative pick means there is nothing to choose from, so the loop sleeps until the
        // state changes and then ends.
        if (pick < 0) {
            co_await WaitUntil([this] { return curMainScenePlayerState != MainScenePlayerState::Auto; });
            break;
        }
        current = actions[static_cast<size_t>(pick)];
        // The upper bound is excluded, so the motion is attack_loop_0, attack_loop_1 or
        // attack_loop_2.
        std::string motion = "attack_loop_" + std::to_string(Random::Range(0, 3));
        if (current == "Monster") {
            // The handle is stored while it is being waited for, so that StageStart can stop the
            // scene in the middle.
            co_await (autoActionStep_ = StartRoutine(MonsterScene(motion)));
        } else if (current == "Shelter" || current == "Achievement" || current == "Invest") {
            const Ref<GameObject>& point = current == "Shelter"       ? Point_Shelter
                                           : current == "Achievement" ? Point_Achievement
                                                                      : Point_Invest;
            BeginWalk(point.Get());
            co_await WaitSeconds(0.7);
            if (MainScenePlayer* hero = player.Get()) {
                hero->SetCharacterAnimation(motion);
                Face(current == "Invest" ? 2.f : -2.f);
            }
            co_await WaitSeconds(3.0);
        } else if (current == "Rest") {
            co_await (autoActionStep_ = StartRoutine(RestScene(talks)));
        } else {
            // A name the camp can't play must still give up the frame; without this wait the loop
            // could spin forever inside a single frame.
            co_await NextFrame();
        }
    }
}

// Mirrors the figure by the sign of its x scale. The size belongs to the scale as well, so callers
// pass 2 or -2, and another value would stretch the figure.
void MainScene::Face(float xScale) {
    if (MainScenePlayer* hero = player.Get())
        if (GameObject* c = hero->Character.Get()) c->transform().SetLocalScale({xScale, 2, 2});
}

// The walk to a point: facing it, 0.7 s of running; the caller waits the 0.7 s.
void MainScene::BeginWalk(GameObject* point) {
    MainScenePlayer* hero = player.Get();
    GameObject* body = Player.Get();
    // If anything is missing the walk is skipped without a word, and the caller still waits its
    // 0.7 s.
    if (!point || !hero || !body) return;
    Vec3 target = point->transform().position();
    Face(target.x < body->transform().position().x ? -2.f : 2.f);
    Tweens::Move(body->transform(), target, 0.7f);
    hero->SetCharacterAnimation("run_right");
}

// One fight of 4 s: the monster slides in while the character walks up, the first blow falls after
// 1 s, the others follow 0.75 s apart until 3.25 s, and a last pause of 0.75 s closes it. The
// motion is taken by value because the routine goes on after the caller's string may have changed.
Routine MainScene::MonsterScene(std::string motion) {
    if (!Monster || !MainSceneMonsterPrefab) co_return;
    GameObject* monster = Instantiate(MainSceneMonsterPrefab, &Monster->transform());
    _MainSceneMonster = monster;
    Vec3 p = monster->transform().position();
    // The monster starts one unit to the right of its place and slides back to it.
    monster->transform().SetPosition(p + Vec3{1, 0, 0});
    Tweens::Move(monster->transform(), p, 0.5f);
    BeginWalk(Point_Monster.Get());
    co_await WaitSeconds(0.7);
    Face(2.f);
    if (MainScenePlayer* hero = player.Get()) hero->SetCharacterAnimation(motion);
    co_await WaitSeconds(0.3);
    // The number of blows is fixed. The damage shown is just for display, and the monster falls
    // with the fourth blow however strong the player is.
    for (int hit = 1; hit <= 4; ++hit) {
        // The monster is looked up before each blow; if it has gone during the pause, the scene
        // ends.
        GameObject* target = _MainSceneMonster.Get();
        if (!target) co_return;
        if (MainSceneDamageLabel && NormalDamageLabelPrefab) {
            GameObject* label = Instantiate(NormalDamageLabelPrefab, &MainSceneDamageLabel->transform());
            if (auto* l = label ? label->GetComponent<HubDamageLabel>() : nullptr) {
                float damage = temp_PlayerStats ? temp_PlayerStats->calAttackDamage : 0;
                if (l->Text_Hp) l->Text_Hp->SetText(DamageText::Loss(damage));
                l->MainSceneLabelDestroyer();
            }
            // The label is lifted 100 units above the monster's position on the screen.
            PlaceUiOverWorldObject(label, target, 0, 100);
        }
        Instantiate(HitEffect, &Monster->transform(), target->transform().position());
        Tweens::ShakeScale(target->transform(), 0.1f, 1, 10, 90, true);
        // There is no pause after the fourth blow, so the death burst comes in the same frame as
        // the last hit.
        if (hit < 4) co_await WaitSeconds(0.75);
    }
    if (GameObject* target = _MainSceneMonster.Get()) {
        Instantiate(DieEffect, &Monster->transform(), target->transform().position());
        Destroy(target);
    }
    co_await WaitSeconds(0.75);
}

// A rest of 5 s: idle for 1 s, a look around with a line spoken half a second into it, then idle
// again for 2.5 s. The lines are copied into the routine because it outlives the call that started
// it.
Routine MainScene::RestScene(std::vector<std::string> talks) {
    MainScenePlayer* hero = player.Get();
    if (hero) hero->SetCharacterAnimation("idle");
    co_await WaitSeconds(1.0);
    if ((hero = player.Get())) hero->SetCharacterAnimation("look");
    co_await WaitSeconds(0.5);
    // A level without a line of its own says nothing.
    if (!talks.empty())
        ShowPlayerEmotion(0, talks[static_cast<size_t>(Random::Range(0, static_cast<int>(talks.size())))],
                          "");
    co_await WaitSeconds(1.0);
    if ((hero = player.Get())) hero->SetCharacterAnimation("idle");
    co_await WaitSeconds(2.5);
}

// Kind 0 shows a spoken line, looked up under "Talk/" plus the key, and kind 1 shows an emotion.
// Another value leaves the balloon as its template made it.
void MainScene::ShowPlayerEmotion(int kind, const std::string& talkKey, const std::string& emotionType) {
    if (!PlayerEmotion || !EmotionBalloon) return;
    GameObject* go = Instantiate(EmotionBalloon, &PlayerEmotion->transform());
    // The leading colons pick the component class; inside MainScene the plain name means the
    // template field.
    auto* balloon = go ? go->GetComponent<::EmotionBalloon>() : nullptr;
    if (!balloon) return;
    if (kind == 0) {
        if (balloon->Talk) balloon->Talk->SetActive(true);
        if (balloon->Emotion) balloon->Emotion->SetActive(false);
        if (balloon->Label_Talk)
            balloon->Label_Talk->SetText(LocManager::Instance()->Translate("Talk/" + talkKey));
    } else if (kind == 1) {
        if (balloon->Talk) balloon->Talk->SetActive(false);
        if (balloon->Emotion) balloon->Emotion->SetActive(true);
        balloon->emotionType = emotionType;
    }
}

// Moves the radius in ten equal parts, one per fixed step. From 0 to 0.4 it goes 0.04, 0.08 and so
// on, each computed from the starting value, so rounding doesn't build up.
Routine MainScene::FogRadiusTween(float target) {
    constexpr int smoothness = 10;
    float start = FogRadius();
    float delta = target - start;
    for (int k = 1; k <= smoothness; ++k) {
        SetFogRadius(start + delta / smoothness * k);
        co_await NextFixedStep();
    }
}

// Has no end of its own. The hooks run once straight away and then after each pause of a second.
Routine MainScene::OncePerSecondRoutine() {
    while (true) {
        HubHooks::Run(HubHooks::InvestTimeUpdate);
        HubHooks::Run(HubHooks::AchievementSlotDataUpdate);
        co_await WaitSeconds(1.0);
    }
}

void MainScene::SetFogRadius(float radius) {
    if (fogMaterial) fogMaterial->SetFloat(Material::kFogRadius, radius);
}

float MainScene::FogRadius() const {
    return fogMaterial ? fogMaterial->GetFloat(Material::kFogRadius, 0) : 0;
}

void MainScene::Update() {
    UserData* user = userData.Get();
    if (!user || !designData) return;
    DesignData& design = *designData;

    std::string gold = BigIntConverter::BigIntToString(user->gold);
    // The loop runs over copies of the references, which still point to the same labels; the
    // hidden compact bar is written along with the full one.
    for (auto& l : {Label_GoldAmount, Label_GoldAmount_Simple})
        if (l) l->SetText(gold);
    for (auto& l : {Label_GemAmount, Label_GemAmount_Simple})
        if (l) l->SetText(std::to_string(user->gem));
    if (Label_StoneAmount_Simple) Label_StoneAmount_Simple->SetText(std::to_string(user->stone));

    if (Label_ActionPoint)
        Label_ActionPoint->SetText(Format("{0}/{1}", user->actionPoint, design.maxActionPoint));
    ActionPointUpdate();

    // The level bar's texts are drawn once; a change of language draws them again.
    if (languageSeen_ != LocManager::LanguageVersion()) {
        languageSeen_ = LocManager::LanguageVersion();
        UserLevelInfoUpdate();
    }
    if (Label_Level)
        Label_Level->SetText(Format(LocManager::Instance()->Translate("label_level"), user->characterLevel));
    // No price means there is no next level to buy, or the tables are missing. In both cases the
    // button gives way to the one for the highest level.
    std::optional<int> price =
        tables ? CharacterLevelRule::Price(*user, *tables, design.maxCharacterLevel) : std::nullopt;
    if (price) {
        if (Label_LevelUpGoldPrice) Label_LevelUpGoldPrice->SetText(BigIntConverter::BigIntToString(*price));
        if (Button* b = Button_LevelUp.Get()) {
            b->gameObject()->SetActive(true);
            // Decided anew on each frame, so the button reacts at once when gold is earned or
            // spent.
            b->interactable = CharacterLevelRule::CanLevelUp(*user, *tables, design.maxCharacterLevel);
            if (Image* image = b->GetComponent<Image>())
                image->color = b->interactable ? Palette::confirm : Palette::levelUpOff;
        }
        if (Button_MaxLevel) Button_MaxLevel->gameObject()->SetActive(false);
    } else {
        if (Button_LevelUp) Button_LevelUp->gameObject()->SetActive(false);
        if (Button_MaxLevel) Button_MaxLevel->gameObject()->SetActive(true);
    }

    // A power that is infinite or not a number is skipped, and the label keeps its last figure.
    if (Label_Power && temp_PlayerStats && std::isfinite(temp_PlayerStats->calAttackDamage))
        Label_Power->SetText(DamageText::Whole(temp_PlayerStats->calAttackDamage));

    PlaceUiOverWorldObject(UIEffect.Get(), Character.Get(), 0, 0);

    // The balloon drifts after the character, a fifth of the way each frame.
    if (GameObject* emotion = PlayerEmotion.Get())
        if (Camera* cam = MainCamera.Get())
            if (GameObject* anchor = PlayerEmotionPos.Get()) {
                Vec2 local;
                Vec3 screen = cam->WorldToScreenPoint(anchor->transform().position());
                if (RectTransform::ScreenPointToLocalPointInRectangle(targetRectTr.Get(),
                                                                      {screen.x, screen.y}, &local)) {
                    Vec3 p = emotion->transform().localPosition();
                    // The screen's y grows downwards, so 130 puts the goal below the projected
                    // anchor. A goal 100 units away is approached by 20, then 16, then 12.8, so
                    // the balloon slows down as it gets near.
                    Vec2 goal{local.x, local.y + 130};
                    emotion->transform().SetLocalPosition(
                        {p.x + (goal.x - p.x) * 0.2f, p.y + (goal.y - p.y) * 0.2f, 0});
                }
            }
}

// Lets the rule add the points that are due for the time passed and then redraws. It runs on each
// frame, but data goes to the server just when the rule reports a change.
void MainScene::ActionPointUpdate() {
    UserData* user = userData.Get();
    if (!user || !designData) return;
    ActionPointRule::Refill refill = ActionPointRule::Update(*user, designData->maxActionPoint,
                                                             designData->actionPointRefillTimeSec, clock());
    // The countdown is rewritten when the rule has measured a waiting time; otherwise it keeps its
    // last text.
    if (refill.measured) {
        refillElapsedSeconds = refill.elapsedSeconds;
        if (Label_RemainRefillTime)
            Label_RemainRefillTime->SetText(TimeConverter::SecondToTimeMaxMin(refill.remainSeconds));
    }
    if (!refill.changed.empty()) user->UpdateServerData(refill.changed);
    bool hasPoints = user->actionPoint != 0;
    if (Label_ActionPoint) Label_ActionPoint->gameObject()->SetActive(hasPoints);
    if (Label_RemainRefillTime) Label_RemainRefillTime->gameObject()->SetActive(!hasPoints);
}

void MainScene::CharacterLevelUp() {
    StartRoutine(CharacterLevelUpRoutine());
}

Routine MainScene::CharacterLevelUpRoutine() {
    UserData* user = userData.Get();
    RuleResult<> up;
    // The result starts out as refused, so that missing data doesn't pass for a successful
    // level-up.
    up.refusal = Refused::Yes;
    if (user && tables && designData)
        up = CharacterLevelRule::LevelUp(*user, *tables, designData->maxCharacterLevel);
    if (up) {
        user->UpdateServerData(up.changed);
        // The power is worked out after the level has risen and before the rechecks run, so what
        // they look at is already up to date.
        if (Temp_PlayerStats* stats = temp_PlayerStats.Get()) stats->PlayerStatsUpdate();
        HubHooks::Rechecks();
        PlayFX("LevelUp");
        if (Effects && Character)
            Instantiate(LevelUpEffect, &Effects->transform(), Character->transform().position());
    }
    co_await WaitSeconds(0.1);
}

void MainScene::UserLevelupChecker() {
    UserData* user = userData.Get();
    if (!user || !tables || !designData) return;
    // The rule raises the level in the user data itself; what follows saves it and shows it. An
    // empty result means there was nothing to raise, and the screen stays as it is.
    UserLevelRule::LevelUp up = UserLevelRule::TryLevelUp(*user, *tables, designData->maxUserLevel);
    if (!up) return;
    user->UpdateServerData(up.changed);
    AnalyticsManager::ReportGemGet(up.rewardGem);
    CreatePopup(UserLevelUpPopup, Popup);
    // The level bar isn't redrawn on each frame, so a new level has to be drawn here. The hooks
    // after it bring the investments and the menu locks in line with that level.
    UserLevelInfoUpdate();
    HubHooks::Run(HubHooks::InvestDataUpdate);
    HubHooks::Run(HubHooks::MenuUnlockChecker);
}

void MainScene::UserLevelInfoUpdate() {
    UserData* user = userData.Get();
    if (!user || !tables || !designData) return;
    if (Labal_UserLevel) Labal_UserLevel->SetText(Format("{0}", user->userLevel));
    // At the highest level there is no requirement, and the text reads as the maximum instead of a
    // fraction.
    std::optional<int> required = UserLevelRule::RequiredExp(*user, *tables, designData->maxUserLevel);
    if (Label_UserLevelExp)
        Label_UserLevelExp->SetText(required ? Format("{0}/{1}", user->userExp, *required)
                                             : LocManager::Instance()->Translate("word_max"));
    if (Slider_ExpGauge)
        Slider_ExpGauge->SetValue(UserLevelRule::ExpGauge(*user, *tables, designData->maxUserLevel));
}

// Returns the new message, or null when there is no canvas or template. The sound is played in
// either case.
GameObject* MainScene::ShowSplashMessage_Outgame_Large(const std::string& text) {
    PlayFX("PopupOpen");
    if (!Canvas || !SplashMessage_Outgame_Large) return nullptr;
    GameObject* message = Instantiate(SplashMessage_Outgame_Large, &Canvas->transform());
    if (auto* m = message ? message->GetComponent<SplashMessage_Outgame>() : nullptr)
        if (m->Message) m->Message->SetText(text);
    return message;
}

void MainScene::ShowAttackDamageChangeMessage(float value, float change) {
    PlayFX("PopupOpen");
    if (!Canvas || !SplashMessage_AttackDamageChange) return;
    GameObject* message = Instantiate(SplashMessage_AttackDamageChange, &Canvas->transform());
    if (auto* m = message ? message->GetComponent<SplashMessage_Outgame>() : nullptr)
        if (m->Message) m->Message->SetText(MessageTemplates::AttackDamageChangeText(value, change));
}

void MainScene::DoCameraShake(float seconds) {
    Camera* cam = MainCamera.Get();
    if (!cam) return;
    cam->noise.amplitudeGain = 1;
    // The timer holds a reference that can turn null, since the camera may be gone when the time
    // is up.
    Ref<Camera> ref(cam);
    Invoke(
        "CameraShake",
        [ref] {
            if (Camera* c = ref.Get()) c->noise.amplitudeGain = 0;
        },
        seconds);
}

void MainScene::DeleteGuestAccount() {
    if (BackEndManager* server = BackEndManager::Instance()) server->DeleteGuestAccount_T();
}

// Offsets are in the world's sense: a positive y places the object higher on the screen.
void MainScene::PlaceUiOverWorldObject(GameObject* uiObject, GameObject* worldObject, float offsetX,
                                       float offsetY) {
    Camera* cam = MainCamera.Get();
    if (!uiObject || !worldObject || !cam) return;
    // The position goes from the world to the screen and from there into the canvas. If the second
    // step fails, the object stays where it was.
    Vec3 screen = cam->WorldToScreenPoint(worldObject->transform().position());
    Vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(targetRectTr.Get(), {screen.x, screen.y}, &local))
        return;
    // A rectangle created this frame takes its first layout now, so that the position placed below holds.
    if (auto* rect = uiObject->GetComponent<RectTransform>()) rect->anchoredPosition();
    // The vertical offset is subtracted because the screen's y grows downwards: at 40 with an
    // offset of 100 the object lands on -60, which is higher. The result is used as a local
    // position, so the object's parent must share its origin with the canvas.
    uiObject->transform().SetLocalPosition({local.x + offsetX, local.y - offsetY, 0});
}

void MainScene::PlayFX(const std::string& name) {
    if (SoundManager* sound = soundManager.Get()) sound->PlayFX(name);
}

// Shows a popup that exists already and is switched on and off, whereas CreatePopup makes a new
// copy each time. Both register the popup with the back button's list, and both do nothing,
// without a sound, when it isn't there.
GameObject* MainScene::ShowPersistent(const Ref<GameObject>& popup) {
    GameObject* obj = popup.Get();
    if (!obj) return nullptr;
    PlayFX("PopupOpen");
    obj->SetActive(true);
    if (BackButtonManager* back = BackButtonManager::Instance()) back->AddActivePopupList(obj);
    return obj;
}

GameObject* MainScene::CreatePopup(const Template& popup, const Ref<GameObject>& parent) {
    if (!popup || !parent) return nullptr;
    PlayFX("PopupOpen");
    GameObject* obj = Instantiate(popup, &parent->transform());
    if (BackButtonManager* back = BackButtonManager::Instance()) back->AddActivePopupList(obj);
    return obj;
}

void MainScene::ShowShelterPopup() {
    ShowPersistent(ShelterPopup);
}
void MainScene::ShowStageDetailPopup() {
    CreatePopup(StageDetailPopup, Popup);
}
void MainScene::ShowBookEntryPopup() {
    ShowPersistent(BookEntryPopup);
}
void MainScene::ShowSettingsPopup() {
    // Popups made directly under the canvas come after the popup layer among its children, so they
    // lie over the popups in that layer.
    CreatePopup(SettingsPopup, Canvas);
}
void MainScene::ShowInvestPopup() {
    ShowPersistent(InvestPopup);
}
void MainScene::ShowAchievementPopup() {
    ShowPersistent(AchievementPopup);
}
void MainScene::ShowAnnouncementPopup() {
    CreatePopup(AnnouncementPopup, Canvas);
}
void MainScene::ShowCharacterPopup() {
    ShowPersistent(CharacterPopup);
}
void MainScene::ShowNickNamePopup() {
    CreatePopup(NickNamePopup, Canvas);
}
void MainScene::ShowCsPopup() {
    CreatePopup(CsPopup, Canvas);
}
void MainScene::ShowArtifactChestInfoPopup() {
    CreatePopup(ArtifactChestInfo, Canvas);
}
void MainScene::ShowShopPopup() {
    ShowPersistent(ShopPopup);
}
void MainScene::ShowLanguagePopup() {
    CreatePopup(LanguagePopup, Canvas);
}

void MainScene::ShowUserLevelPopup() {
    UserData* user = userData.Get();
    // At the highest level the badge opens nothing, as there is no next level to show.
    if (!user || !designData || user->userLevel >= designData->maxUserLevel) return;
    CreatePopup(UserLevelPopup, Popup);
}

void MainScene::ShowRankingPopup() {
    BackEndManager* server = BackEndManager::Instance();
    // A player who still has the default name is asked for a nickname instead of being shown the
    // ranking. The message is created after the popup under the same canvas, so it lies on top.
    // Without a server object the ranking popup is opened directly.
    if (server && server->nickName == server->defaultNickName) {
        ShowNickNamePopup();
        ShowSplashMessage_Outgame_Large(LocManager::Instance()->Translate("warning_nonickname"));
        return;
    }
    CreatePopup(RankingPopup, Canvas);
}
