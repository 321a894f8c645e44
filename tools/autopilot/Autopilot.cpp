/*
 * Runs each try as a round trip: from the hub through the stage popup into the battle, then back
 * through the result popup. Run owns that cycle, StartStage and PressLobby press the buttons at
 * its two ends, and Driver steps the engine until a condition holds or its time is up. They all
 * work on one Engine, with the hub as scene 1 and the battle as scene 2. Once the engine is up, a
 * failure fills `error`, clears `ok` and breaks out of the loops, so the clean-up at the end of
 * Run still happens.
 */
#include "tools/autopilot/Autopilot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/GameBoot.h"
#include "app/GameScenes.h"
#include "battle/bosses/Boss.h"
#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/util/Random.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "rules/ArtifactOwnershipRule.h"
#include "services/BackEndManager.h"
#include "tools/autopilot/BattlePilot.h"
#include "tools/autopilot/ScreenHands.h"
#include "tools/autopilot/ScreenSpender.h"

using namespace engine;

namespace {

// Each step advances the game by this fixed time, however long the step really takes, so time
// limits here are counted in frames.
constexpr float kFrame = 1.f / 60;

// The hub's refill clock: it starts at the real time and moves on only when the autopilot waits.
MainScene::Clock::time_point waitClock;

class Driver {
public:
    Engine& engine;

    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step. The limit is game time: 10 seconds give 601 steps.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        int frames = static_cast<int>(seconds * 60) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.Step(kFrame);
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
};

// The scene number alone is not enough, because Run goes on to read through both instances.
bool InHub(Engine& e) {
    return e.activeScene() == 1 && MainScene::Instance() && UserData::Instance();
}

// Separators go by position, so each part keeps its place even when empty. With artifact 12 of
// grade 3 in the first part and -1 in the second, the result is "3/-".
std::string ArtifactGrades(const UserData& user, const DesignTables& t) {
    std::string out;
    for (size_t p = 0; p < user.artifact_Use.size(); ++p) {
        if (p) out += "/";
        int a = user.artifact_Use[p];
        out += a >= 0 ? std::to_string(ArtifactOwnershipRule::Grade(t, a)) : "-";
    }
    return out;
}

// Each entry of skill_Use is also the index into skill_Level, so it has to lie within that array.
// Skill 3 at level 5 and skill 8 at level 1 give "3:5 8:1"; a lone "-" means no skill is equipped.
std::string EquippedSkills(const UserData& user) {
    std::string out;
    for (int s : user.skill_Use) {
        if (!out.empty()) out += " ";
        out += std::to_string(s) + ":" + std::to_string(user.skill_Level[static_cast<size_t>(s)]);
    }
    return out.empty() ? "-" : out;
}

// Starts the stage as a player does: the hub's adventure button, then the stage popup's start button, with
// the chosen stage the hub shows.
bool StartStage(ScreenSpender& spender, int stage, std::string& error) {
    ScreenHands& hands = spender.hands();
    hands.StepUntil([&] { return !hands.TextOf("Label_Stage").empty(); }, 3);
    std::string shown = hands.TextOf("Label_Stage");
    // atoi yields 0 for text that does not start with a number, and stages count from 1, so an
    // empty or unreadable label ends up here as a mismatch too.
    if (std::atoi(shown.c_str()) != stage) {
        error = "the hub shows stage \"" + shown + "\" where stage " + std::to_string(stage) + " is next\n" +
                hands.Describe(nullptr, 80);
        return false;
    }
    std::string why;
    // The first visit's tutorial has opened the stage popup already and points at its start button.
    if (!hands.Find("StageDetailPopup(Clone)") && !hands.Press(hands.Find("MapButton"), why)) {
        error = "hub: MapButton: " + why + "\n" + hands.Describe(nullptr, 60);
        return false;
    }
    GameObject* popup = nullptr;
    // The condition itself stores the popup it finds, so the null check below replaces the result
    // of StepUntil.
    hands.StepUntil([&] { return (popup = hands.Find("StageDetailPopup(Clone)")) != nullptr; }, 2);
    if (!popup) {
        error = "hub: MapButton: the stage popup did not open\n" + hands.Describe(nullptr, 60);
        return false;
    }
    hands.Frames(10);
    spender.CheckLayout("StageDetailPopup(Clone)", popup);
    bool pressed = false;
    for (int attempt = 0; attempt < 4 && !pressed; ++attempt) {
        why.clear();
        // Both objects are looked up afresh on each attempt, as the steps below can close and
        // reopen the popup.
        if (GameObject* start = hands.Find("Button_Start", hands.Find("StageDetailPopup(Clone)")))
            pressed = hands.Press(start, why);
        else
            why = "the stage popup closed";
        // A tutorial's finger over the start button takes the press when it judges the button unable to
        // take it; the stage does not start then, so the press is made again once the finger is gone.
        if (!pressed && why.find("FocusFinger(Clone)/CatchArea") != std::string::npos) {
            // `why` names what took the press, followed by " at (" and a position. The count is
            // kept under the text before that, so presses caught by the same object at different
            // places share one key.
            std::string caught;
            if (hands.Press(hands.Find("CatchArea"), caught))
                spender.Count("tutorial: finger took the press: " + why.substr(0, why.find(" at (")));
            hands.Frames(30);
            spender.DismissNotices();
            // Pressing the finger's area or dismissing notices can leave the popup closed. The
            // result of reopening it is not checked here: if it failed, the next attempt finds no
            // button and sets `why`.
            if (!hands.Find("StageDetailPopup(Clone)")) {
                std::string opened;
                hands.Press(hands.Find("MapButton"), opened);
                hands.Frames(20);
            }
        }
    }
    if (!pressed) {
        error = "stage popup: Button_Start: " + why + "\n" + hands.Describe(popup, 60);
        return false;
    }
    return true;
}

// Back to the hub through the result popup's lobby (or next) button.
bool PressLobby(ScreenSpender& spender, std::string& error) {
    ScreenHands& hands = spender.hands();
    spender.DismissNotices();
    GameObject* lobby = nullptr;
    // Waits for a button that can really be pressed, not just one that exists. If several are
    // usable, the last one found is taken.
    hands.StepUntil(
        [&] {
            for (GameObject* b : hands.FindAll("Button_GoLobby"))
                if (ScreenHands::Usable(b)) lobby = b;
            return lobby != nullptr;
        },
        10);
    std::string why;
    if (lobby) {
        // Climbs at most two parents from the button to reach the popup: in
        // Popup/Panel/Button_GoLobby it ends at Popup, while a button with a single parent stops
        // at that one.
        GameObject* popup = lobby->transform().parent() ? lobby->transform().parent()->gameObject() : nullptr;
        if (popup && popup->transform().parent()) popup = popup->transform().parent()->gameObject();
        spender.CheckLayout(popup ? popup->name : "result popup", popup);
    }
    if (!lobby || !hands.Press(lobby, why)) {
        error = "result popup: Button_GoLobby: " + (lobby ? why : std::string("not shown")) + "\n" +
                hands.Describe(nullptr, 60);
        return false;
    }
    return true;
}

// One line of a traced try: time, hit points, distance to the boss (or goal), the boss's hit points, what
// the shots aim at and how many monsters are on the field.
void Trace(GameManager& gm) {
    Player* p = gm.player.Get();
    if (!p) return;
    // The distance is measured to the boss if there is one, else to the goal; with neither, it is
    // measured to a default Vec3.
    GameObject* boss = gm._Boss.Get();
    GameObject* aim = p->targetEnemy.Get();
    Vec3 at = boss ? boss->transform().position() : (gm._Goal ? gm._Goal->transform().position() : Vec3{});
    Boss* b = boss ? boss->GetComponent<Boss>() : nullptr;
    std::printf("   t %5.1f  hp %4.1f  to %s %5.1f  boss hp %6.0f  aim %-7s  monsters %d  fog %5.1f\n",
                gm.playTime, p->hp, boss ? "boss" : "goal", Vec3::Distance(gm.PlayerPosition(), at),
                b ? b->Hp() : 0.f, !aim ? "none" : (aim == boss ? "boss" : "monster"), gm.remainMonsterCount,
                gm.fogRadius);
}

}  // namespace

// Finished tries are appended to `tries`, which is not cleared first. A try broken off by an error
// is not added; `error` tells of it instead.
bool Autopilot::Run(const Options& options, std::vector<Try>& tries, std::string& error,
                    void (*onTry)(const Try&)) {
    if (!GameBoot::Open(options.dataDir, error)) return false;
    bool ok = true;
    {
        // This block ends before GameBoot::Close, so the engine and the helpers that refer to it
        // are destroyed while the game is still open.
        Engine e;
        // Seeded before the first scene loads, so random draws made while loading follow the seed
        // as well.
        Random::Seed(options.seed);
        waitClock = MainScene::Clock::now();
        auto realClock = MainScene::clock;
        // The lambda captures nothing and can still read waitClock because that variable has
        // static storage. The real clock has to be put back at the end of this block, so failures
        // in between break rather than return.
        MainScene::clock = [] { return waitClock; };
        RegisterGameScenes(e);
        e.LoadSceneNow(0);
        Driver drive{e};
        ScreenSpender spender(e);
        ScreenHands& hands = spender.hands();
        // Waiting moves the clock only; no frame is stepped here.
        spender.SetWait([](int seconds) { waitClock += std::chrono::seconds(seconds); });
        BattlePilot pilot;

        if (!drive.StepUntil([&] { return InHub(e); }, 30)) {
            error = "the loading scene never reached the hub";
            ok = false;
        } else {
            drive.Frames(30);  // the character's landing; the first visit's tutorial begins
        }
        DesignData* designData = DesignData::Instance();
        if (ok && (!designData || !designData->tables())) {
            error = "the design tables are not loaded";
            ok = false;
        }
        const DesignTables* tablesOrNull = designData ? designData->tables() : nullptr;

        for (int stage = 1; ok && stage <= options.lastStage; ++stage) {
            // Safe to dereference because the loop runs only while `ok` is true, and the check
            // above cleared it if either pointer was null.
            const DesignTables& tables = *tablesOrNull;
            const DesignData& design = *designData;
            for (int attempt = 1;; ++attempt) {
                // Fetched again for each attempt, since the hub was left for the battle in
                // between.
                MainScene* hub = MainScene::Instance();
                UserData* user = UserData::Instance();
                if (!hub || !user) {
                    error = "the hub is not open";
                    ok = false;
                    break;
                }
                // This runs before a repeated try as well, so what a lost try earned can be spent
                // before the next one.
                if (!(stage <= options.spendUntil ? spender.Spend(stage, error) : spender.Settle(error))) {
                    error = "before stage " + std::to_string(stage) + ", " + error;
                    ok = false;
                    break;
                }

                // The hub's figures are taken after the spending and before the start, while `hub`
                // and `user` are still at hand, so goldLeft is what the spending left over.
                Try t;
                t.stage = stage;
                // Stages count from 1 and table rows from 0: stage 10 is row 9.
                t.boss = tables.stageTable.dataArray[static_cast<size_t>(stage - 1)].boss > 0;
                t.tryNumber = attempt;
                t.power = hub->temp_PlayerStats ? hub->temp_PlayerStats->calAttackDamage : 0;
                t.characterLevel = user->characterLevel;
                t.userLevel = user->userLevel;
                t.artifacts = ArtifactGrades(*user, tables);
                t.skills = EquippedSkills(*user);
                t.goldLeft = user->gold;

                // Out of action points (as the hub shows them): wait for the refill.
                while (!(std::atoi(hands.TextOf("Label_ActionPoint").c_str()) > 0)) {
                    // One more second than a full refill: with a refill time of 300 seconds the
                    // clock moves on by 301. The two frames let the hub act on it before the label
                    // is read again, and this repeats until the label shows more than 0.
                    waitClock += std::chrono::seconds(static_cast<int>(design.actionPointRefillTimeSec) + 1);
                    ++actionPointWaits_;
                    drive.Frames(2);
                }
                if (!StartStage(spender, stage, error)) {
                    ok = false;
                    break;
                }
                if (!drive.StepUntil([&] { return e.activeScene() == 2 && GameManager::Instance(); }, 10)) {
                    error = "the hub's jump never opened the battle";
                    ok = false;
                    break;
                }
                // Used only up to the settled check; nothing reads it once the lobby button has
                // been pressed.
                GameManager* gm = GameManager::Instance();
                if (GameManager::stage != stage) {
                    error = "the battle opened stage " + std::to_string(GameManager::stage);
                    ok = false;
                    break;
                }
                if (!drive.StepUntil([&] { return gm->curGameState() == GameState::Play; }, 20)) {
                    error = "the stage never reached Play";
                    ok = false;
                    break;
                }
                float lastHp = gm->player ? gm->player->hp : 0;
                // At most 12000 frames, which is 200 seconds of game time. A battle still in play
                // after that goes on to the settled check below.
                for (int frame = 0; frame < 60 * 200 && gm->curGameState() == GameState::Play; ++frame) {
                    // The first battle opens with the tutorial's talks while the game stands still.
                    if (frame % 30 == 0)
                        if (GameObject* talk = hands.Find("TutorialTalkPopup(Clone)")) {
                            // The stick is let go before the talk's button is pressed, and
                            // `continue` skips steering for this frame. The popup is looked for on
                            // every 30th frame only.
                            pilot.Release();
                            std::string why;
                            if (hands.Press(hands.Find("Button_Confirm", talk), why))
                                spender.Count("battle tutorial: talk confirmed");
                            continue;
                        }
                    if (Player* p = gm->player.Get()) pilot.Steer(*gm, *p);
                    e.Step(kFrame);
                    // Looked up again because the step may have removed the player. A hit is a
                    // frame that ends with fewer hit points than the last: 10, 7, 9, 8 counts two,
                    // and several blows within one frame count as one.
                    if (Player* p = gm->player.Get()) {
                        if (p->hp < lastHp) ++t.hits;
                        lastHp = p->hp;
                    }
                    if (options.traceStage == stage && frame % 60 == 0) Trace(*gm);
                    if (GameObject* b = gm->_Boss.Get()) {
                        // The share is clamped at 0 and MaxHp is tested before the division: 300
                        // of 1200 gives 0.25.
                        if (Boss* boss = b->GetComponent<Boss>(); boss && boss->MaxHp() > 0)
                            t.bossLeft = std::max(0.f, boss->Hp()) / boss->MaxHp();
                    } else if (t.boss) {
                        // On a boss stage, no boss object means a share of 0; on other stages this
                        // branch leaves the value at -1.
                        t.bossLeft = 0;
                    }
                }
                pilot.Release();
                // One more step lets the engine run with the stick released before the result is
                // read.
                e.Step(kFrame);
                Player* p = gm->player.Get();
                t.clear = gm->isStageClear;
                t.playTime = gm->playTime;
                t.hp = p ? p->hp : 0;
                t.maxHp = p ? p->maxHp : 0;
                if (!drive.StepUntil([&] { return gm->settled(); }, 15)) {
                    error = "the stage never settled";
                    ok = false;
                    break;
                }
                drive.Frames(30);
                if (!PressLobby(spender, error)) {
                    ok = false;
                    break;
                }
                if (!drive.StepUntil([&] { return InHub(e); }, 10)) {
                    error = "the result popup never led back to the hub";
                    ok = false;
                    break;
                }
                drive.Frames(30);
                // Recorded only once the hub is open again, so each entry stands for a complete
                // round trip.
                tries.push_back(t);
                if (onTry) onTry(t);
                // Tested before the limit, so a win on the last allowed try still counts. With
                // maxTries at 10, the tenth loss ends the run.
                if (t.clear) break;
                if (attempt >= options.maxTries) {
                    error = "stage " + std::to_string(stage) + " lost " + std::to_string(attempt) + " times";
                    ok = false;
                    break;
                }
            }
        }
        // Copied out before `spender` goes away with this block, and after a failed run too, so
        // the counts up to the failure can still be read.
        uses_ = spender.uses();
        layoutChecked_ = spender.layoutChecked();
        layoutProblems_ = spender.layoutProblems();
        Input::ReleaseAll();
        MainScene::clock = realClock;
    }
    GameBoot::Close();
    return ok;
}
