// A new player's first five stages and a visit of every hub screen, in Korean and in English, played with
// the pointer through the real screens. Every screen the run opens goes through the layout check (texts
// that fit, buttons nothing covers, nothing off the canvas, no raw term key, no Hangul in English); a
// failure names the language, the screen, the object's path and its box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/player/Player.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "common/UserLevelUpPopup.h"
#include "core/BackButtonManager.h"
#include "core/LocManager.h"
#include "core/LocalizationStore.h"
#include "core/ScreenCheck.h"
#include "core/UserData.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DeviceStore.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

class Campaign {
public:
    // A new device starts in Korean, whatever the tests before left in the shared text store.
    explicit Campaign(const std::string& language) : language_(language) {
        LocManager::Store().SetLanguage("ko");
    }
    // And so do the next runs.
    ~Campaign() {
        DeviceStore::SetString("Language", "ko");
        LocManager::Store().SetLanguage("ko");
    }

    std::string language_;
    GameHarness game;
    std::vector<std::string> problems;
    std::set<std::string> screensChecked;

    // Runs the layout check on a screen and keeps what it finds, one line each.
    void Check(const std::string& screen, GameObject* root) {
        ASSERT_NE(root, nullptr) << screen;
        screensChecked.insert(screen);
        for (const LayoutProblem& p : ScreenCheck::Check(*root))
            problems.push_back("[" + language_ + "] " + screen + ": " + p.Describe());
    }
    // Every canvas shown (the screen with nothing open over it).
    void CheckCanvases(const std::string& screen) {
        EventSystem* events = EventSystem::Current();
        ASSERT_NE(events, nullptr);
        for (Canvas* c : events->Canvases())
            if (c->isRootCanvas()) Check(screen, c->gameObject());
    }

    // The first shown button of that name below the shown canvases, newest canvas first.
    static Button* FindButton(const std::string& name, GameObject* below = nullptr) {
        std::vector<GameObject*> roots;
        if (below) {
            roots.push_back(below);
        } else if (EventSystem* events = EventSystem::Current()) {
            std::vector<Canvas*> cs = events->Canvases();
            for (auto it = cs.rbegin(); it != cs.rend(); ++it) roots.push_back((*it)->gameObject());
        }
        for (GameObject* root : roots)
            for (Button* b : root->GetComponentsInChildren<Button>())
                if (b->gameObject()->name == name && b->isActiveAndEnabled()) return b;
        return nullptr;
    }
    // A press and release at the button's centre, as a replay line would give them.
    void Press(Button* b) {
        ASSERT_NE(b, nullptr);
        Vec2 at = RectOf(b->gameObject())->GetWorldRect().Center();
        Input::FeedPointer(at, true);
        game.Frames(1);
        Input::FeedPointer(at, false);
        game.Frames(1);
    }
    void Press(const std::string& name, GameObject* below = nullptr) {
        Button* b = FindButton(name, below);
        ASSERT_NE(b, nullptr) << "no shown button " << name;
        Press(b);
    }
    void Settle(double seconds = 0.8) { game.Frames(static_cast<int>(seconds * 60)); }

    static GameObject* Newest() {
        BackButtonManager* back = BackButtonManager::Instance();
        if (!back) return nullptr;
        for (auto& p : back->ActivePopupList)
            if (p && p->activeInHierarchy()) return p.Get();
        return nullptr;
    }
    // The back key for one frame: the newest popup closes.
    void Back() {
        Input::FeedKey("Escape", true);
        game.Frames(1);
        Input::FeedKey("Escape", false);
        Settle(0.5);
    }

    // Opens a hub screen with its button, checks it and closes it with the back key.
    // Then presses each of `inner` on it (tabs, and buttons that open a popup of their own) and checks what
    // shows.
    void VisitHubScreen(const std::string& button, const std::vector<std::string>& inner = {}) {
        SCOPED_TRACE(button);
        GameObject* before = Newest();
        Press(button);
        Settle();
        GameObject* opened = Newest();
        ASSERT_TRUE(opened && opened != before) << button << " opened no screen";
        Check(opened->name, opened);
        for (const std::string& name : inner) {
            VisitInner(opened, name);
            if (::testing::Test::HasFatalFailure()) return;
        }
        Back();
        ASSERT_EQ(Newest(), before) << opened->name << " stays open after the back key";
    }

    // The shown objects directly under the hub's popup parents.
    static std::set<GameObject*> TopLevel() {
        std::set<GameObject*> out;
        MainScene* hub = Hub();
        for (GameObject* parent : {hub->Canvas.Get(), hub->Popup.Get()})
            if (parent)
                for (Transform* c : parent->transform().children())
                    if (c->gameObject()->activeInHierarchy() && !c->gameObject()->IsDestroying())
                        out.insert(c->gameObject());
        return out;
    }

    // Presses `name` on the screen; a popup it opens is checked and closed again (its close button, else
    // the back key), else the screen itself, as the press left it, is checked.
    void VisitInner(GameObject* screen, const std::string& name) {
        SCOPED_TRACE(name);
        std::set<GameObject*> before = TopLevel();
        Press(name, screen);
        Settle();
        GameObject* opened = nullptr;
        for (GameObject* o : TopLevel())
            if (!before.count(o) && !o->GetComponent<UserLevelUpPopup>()) opened = o;
        if (!opened || opened == screen) {
            Check(screen->name + " " + name, screen);
            return;
        }
        Check(opened->name, opened);
        Ref<GameObject> ref(opened);
        if (Button* close = FindButton("Button_Close", opened))
            Press(close);
        else
            Back();
        Settle(0.5);
        ASSERT_TRUE(!ref || !ref->activeInHierarchy()) << opened->name << " stays open";
        ASSERT_TRUE(screen->activeInHierarchy()) << screen->name << " went with it";
    }

    // Whatever the landing opened by itself (the level-up notice) is checked and confirmed.
    void CloseNotices() {
        for (int guard = 0; guard < 5; ++guard) {
            UserLevelUpPopup* levelUp = FindObjectOfType<UserLevelUpPopup>();
            GameObject* popup = levelUp ? levelUp->gameObject() : Newest();
            if (!popup) return;
            Check(popup->name, popup);
            if (Button* ok = FindButton("Button_Confirm", popup))
                Press(ok);
            else
                Back();
            Settle(0.5);
        }
    }

    bool ReachHub() {
        return game.StepUntil([&] { return game.engine().activeScene() == 1 && Hub(); }, 15);
    }
    bool Landed() {
        return game.StepUntil(
            [] { return Hub() && Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Auto; },
            4);
    }

    // One try of a stage from the hub's entrance to the result popup and back: a clear, or a defeat.
    void PlayStage(int stage, bool lose = false) {
        SCOPED_TRACE(stage);
        Press("MapButton");
        Settle();
        GameObject* popup = Newest();
        ASSERT_NE(popup, nullptr) << "the stage popup";
        Check("StageDetailPopup", popup);
        Press("Button_Start", popup);
        ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 2; }, 4));
        ASSERT_TRUE(game.StepUntil(
            [] {
                GameManager* gm = GameManager::Instance();
                return gm && gm->curGameState() == GameState::Play;
            },
            8));
        EXPECT_EQ(GameManager::stage, stage);
        Settle(0.6);
        CheckCanvases("Battle");
        GameScene* scene = GameScene::Instance();
        Press("Button_Pause");
        Check("PausePopup", scene->PausePopup.Get());
        Press("Button_Resume", scene->PausePopup.Get());
        EXPECT_FALSE(scene->PausePopup->activeSelf());
        if (stage == 5) {
            // The screen in the thick of a fight: monsters come, shots land, labels float up.
            if (Player* p = GameManager::Instance()->player.Get()) p->shieldCount = 1e9f;
            Settle(4);
            EXPECT_TRUE(game.StepUntil(
                [&] { return scene->DamageLabel && scene->DamageLabel->transform().childCount() > 0; }, 10))
                << "no shot landed";
            CheckCanvases("Battle in a fight");
        }

        if (lose) {
            // A lost try: the defeat popup, and back to the hub to try again.
            GameManager::Instance()->SetGameState(GameState::GameOver);
            ASSERT_TRUE(game.StepUntil(
                [&] { return scene->GameOverPopup && scene->GameOverPopup->activeSelf(); }, 8));
            Settle(1.5);
            Check("GameOverPopup", scene->GameOverPopup.Get());
            Press("Button_GoLobby", scene->GameOverPopup.Get());
            ASSERT_TRUE(ReachHub());
            ASSERT_TRUE(Landed());
            Settle();
            CloseNotices();
            EXPECT_EQ(UserData::Instance()->maxStage, stage);
            return;
        }
        GameManager::Instance()->SetGameState(GameState::StageClear);
        ASSERT_TRUE(game.StepUntil(
            [&] { return scene->StageClearPopup && scene->StageClearPopup->activeSelf(); }, 8));
        Settle(1.5);
        // A level reached in the battle is announced over the clear popup.
        if (UserLevelUpPopup* levelUp = FindObjectOfType<UserLevelUpPopup>()) {
            Check("UserLevelUpPopup", levelUp->gameObject());
            Press("Button_Confirm", levelUp->gameObject());
            Settle(0.5);
            ASSERT_EQ(FindObjectOfType<UserLevelUpPopup>(), nullptr);
        }
        Check("StageClearPopup", scene->StageClearPopup.Get());
        // The feature tutorials a new level opens are walked elsewhere; here they stay out of the way.
        GameHarness::SkipTutorials();
        Press("Button_GoLobby", scene->StageClearPopup.Get());
        ASSERT_TRUE(ReachHub());
        ASSERT_TRUE(Landed());
        Settle();
        CloseNotices();
        EXPECT_EQ(UserData::Instance()->maxStage, stage + 1);
    }

    void Run() {
        ASSERT_TRUE(ReachHub());
        GameHarness::SkipTutorials();
        ASSERT_TRUE(Landed());
        Settle();
        CloseNotices();
        if (language_ == "en") {
            // English chosen in the settings, as a player would.
            Press("Button_Settings");
            Settle();
            GameObject* settings = Newest();
            ASSERT_NE(settings, nullptr);
            Check("SettingsPopup", settings);
            GameObject* row = FindInChildren(settings, "Row_Language");
            ASSERT_NE(row, nullptr);
            Press("Button", row);
            Settle();
            ASSERT_EQ(LocManager::Store().language(), "en");
            Check("SettingsPopup", settings);
            Back();
        }
        CheckCanvases("Hub");
        for (int stage = 1; stage <= 5; ++stage) {
            if (stage == 3) PlayStage(stage, true);
            if (::testing::Test::HasFatalFailure()) return;
            PlayStage(stage);
            if (::testing::Test::HasFatalFailure()) return;
        }
        CheckCanvases("Hub");

        // Every menu opened: the user level that opens them all.
        UserData::Instance()->userLevel = 10;
        HubHooks::Run(HubHooks::MenuUnlockChecker);
        Settle();
        const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
            {"Button_UserLevel", {}},
            {"Button_Settings", {"Button_LanguageInfo"}},
            {"Button_Announcement", {}},
            {"Button_Ranking", {}},
            {"Button_Book", {"Button_Book"}},
            {"Button_Shelter", {"Button_BetUp", "Button_Flip"}},
            {"Button_Achievement", {}},
            {"Button_Invest", {}},
            {"Button_Character", {"Button_SkillTab", "Button_ArtifactTab", "Button_Info", "Button_Merge"}},
            {"Button_Skill", {}},
            {"Button_Awakening", {"Button_Info", "Button_Reset"}},
            {"Button_Shop", {"Button_Package", "Button_Gem", "Button_Normal"}},
            {"MapButton", {}},
        };
        for (const auto& [button, inner] : screens) {
            VisitHubScreen(button, inner);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
};

class CampaignLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(CampaignLayout, EveryScreenOfTheFirstStagesPassesTheLayoutCheck) {
    Campaign run(GetParam());
    run.Run();
    std::string found;
    for (const std::string& line : run.problems) found += line + "\n";
    EXPECT_TRUE(found.empty()) << found;
    EXPECT_GE(run.screensChecked.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Languages, CampaignLayout, ::testing::Values("ko", "en"));

}  // namespace
