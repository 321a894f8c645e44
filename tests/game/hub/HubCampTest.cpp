// The hub's camp as a player sees it, in the real game: the fog over the landing and the jump, the music
// at the jump, the stage stars, the idle scenes' rhythm, the stage list's scroll, the parts the level popup
// hides, and the quest panel after a level-up, a claim and for counted goals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "common/UserLevelUpPopup.h"
#include "core/BackButtonManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/MissionList.h"
#include "hub/NotiManager.h"
#include "hub/QuestManager.h"
#include "hub/RewardFrame_Small.h"
#include "hub/StageDetailPopup.h"
#include "hub/StageSlot.h"
#include "hub/Temp_PlayerStats.h"
#include "hub/UserLevelPopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// A player past the tutorials, in the hub with the character landed.
bool InHub(GameHarness& game) {
    if (!ReachHub(game, 12)) return false;
    GameHarness::SkipTutorials();
    return Landed(game, 4);
}
float FogRadius() {
    return Hub()->fogMaterial ? Hub()->fogMaterial->GetFloat(Material::kFogRadius) : -1;
}

// The shipped tables with the first user level's idle actions replaced.
std::string TablesWithIdleActions(GameHarness& game, const nlohmann::json& actions) {
    std::filesystem::path folder = std::filesystem::path(game.dir()) / "gamedata";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DATA_DIR) / "tables", folder / "tables");
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DATA_DIR) / "settings.json",
                          folder / "settings.json");
    std::filesystem::path path = folder / "tables" / "UserLevelTable.json";
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(std::ifstream(path));
    doc["dataArray"][0]["autoaction"] = actions;
    std::ofstream(path) << doc.dump(2);
    return folder.string();
}

}  // namespace

// The fog is shut while the character falls in, opens wide at the landing (towards 0.4, overtaken 0.1 s
// later by the narrowing to 0.15) and settles on the camp; the jump shuts it again and silences the
// lobby music before the battle loads.
TEST(HubCamp, TheFogOpensAtTheLandingAndTheJumpShutsItAndTheMusic) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game, 12));
    GameHarness::SkipTutorials();
    float widestFalling = 0, widest = 0;
    while (Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Fall && game.now() < 30) {
        game.Frames(1);
        if (Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Fall &&
            !Hub()->StageInfoMainObject->activeSelf())
            widestFalling = std::max(widestFalling, FogRadius());
        widest = std::max(widest, FogRadius());
    }
    EXPECT_EQ(widestFalling, 0.f) << "open before the landing";
    EXPECT_GT(widest, 0.2f) << "the landing never opened it";
    game.Frames(30);
    EXPECT_FLOAT_EQ(FogRadius(), 0.15f);

    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(sound && sound->BGMSpeaker);
    EXPECT_EQ(sound->BGMSpeaker->clip(), sound->BGM_Lobby);
    EXPECT_GT(sound->BGMSpeaker->volume(), 0.9f);
    Hub()->StageStart();
    float quietest = 1;
    while (game.engine().activeScene() == 1 && Hub() && game.now() < 60) {
        quietest = std::min(quietest, sound->BGMSpeaker->volume());
        game.Frames(1);
        if (Hub()) {
            EXPECT_LE(FogRadius(), 0.15f);
        }
    }
    EXPECT_EQ(game.engine().activeScene(), 2);
    EXPECT_LE(quietest, 0.01f) << "the lobby music still plays over the jump";
}

// The stars beside the chosen stage, and on its slot in the stage list, are gold for each cleared
// mission and pale for the rest.
TEST(HubCamp, TheStageStarsShowTheClearedMissions) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    MainScene* hub = Hub();
    UserData* user = User();
    size_t missions = Tables().stageTable.dataArray[0].missionindex.size();
    ASSERT_EQ(missions, 3u);
    auto stars = [](GameObject* parent) {
        std::pair<int, int> goldAndPale{0, 0};
        for (Transform* c : parent->transform().children()) {
            GameObject* star = c->gameObject();
            if (star->IsDestroying()) continue;
            Color color = star->GetComponent<Image>()->color;
            bool gold = color.a > 0.9f && color.b < 0.5f;
            ++(gold ? goldAndPale.first : goldAndPale.second);
        }
        return goldAndPale;
    };
    for (auto [marks, cleared] : {std::pair{0, 0}, {1, 1}, {10, 1}, {11, 2}, {101, 2}, {111, 3}}) {
        SCOPED_TRACE(marks);
        user->missionClear[0] = marks;
        hub->EnterStage(1);
        game.Frames(5);
        EXPECT_EQ(stars(hub->MissionClearProceed.Get()), std::make_pair(cleared, 3 - cleared));

        hub->ShowStageDetailPopup();
        game.Frames(3);
        StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
        ASSERT_NE(popup, nullptr);
        StageSlot* slot = popup->StageList->transform().GetChild(0)->gameObject()->GetComponent<StageSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(stars(slot->MissionClearProceed.Get()), std::make_pair(cleared, 3 - cleared));
        popup->gameObject()->SetActive(false);
        game.Frames(2);
    }
}

// The stage detail reads each of the stage's missions with its value, and follows a language switch made
// while it is open (stage 1: clear it, defeat 10 monsters, clear within 60 s).
TEST(HubCamp, TheStageDetailReadsEachMissionWithItsValueInTheLanguageShown) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    LocManager::Instance()->SetLanguageChange("ko");
    Hub()->EnterStage(1);
    Hub()->ShowStageDetailPopup();
    game.Frames(3);
    StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(popup, nullptr);
    auto lines = [&] {
        std::vector<std::string> out;
        for (Transform* row : popup->MissionList->transform().children())
            if (auto* mission = row->gameObject()->GetComponent<MissionList>();
                mission && !row->gameObject()->IsDestroying())
                out.push_back(mission->Label_Description->text);
        return out;
    };
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"스테이지 클리어", "몬스터 10마리 처치", "60초 안에 클리어"}));
    LocManager::Instance()->SetLanguageChange("en");
    game.Frames(1);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"Clear the stage", "Defeat 10 monsters", "Clear within 60 seconds"}));
    LocManager::Instance()->SetLanguageChange("ko");
}

// The stage list opens scrolled to the chosen stage, and the content stands where the position puts it.
TEST(HubCamp, TheStageListOpensScrolledToTheChosenStage) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    UserData* user = User();
    user->maxStage = 10;
    // The list's own position (chosen / (count - 1)) where it shows the chosen stage; stage 1 would stand
    // just out of view at 1/9, so the list moves the least way that shows it, to the start.
    for (auto [chosen, position] : {std::pair{1, 0.f}, {5, 5 / 9.f}, {10, 1.f}}) {
        SCOPED_TRACE(chosen);
        Hub()->EnterStage(chosen);
        Press(game, ButtonOf(Hub()->MapButton));
        game.Frames(3);
        StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->stageCount, 10);
        ScrollView* scroll = popup->StageScroll.Get();
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), position, 1e-4f);
        // The content stands where that position puts it.
        Rect view = RectOf(scroll->viewport.Get() ? scroll->viewport->gameObject() : scroll->gameObject())
                        ->GetWorldRect();
        Rect content = scroll->content->GetWorldRect();
        ASSERT_GT(content.w, view.w);
        EXPECT_NEAR(view.x - content.x, (content.w - view.w) * position, 1.f);
        popup->gameObject()->SetActive(false);
        game.Frames(2);
    }
}

// The level popup hides the camp's damage labels and the balloon while it is open and brings them back.
TEST(HubCamp, TheLevelPopupHidesTheDamageLabelsWhileOpen) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    MainScene* hub = Hub();
    ASSERT_TRUE(hub->MainSceneDamageLabel->activeSelf());
    ASSERT_TRUE(hub->PlayerEmotion->activeSelf());
    Button* badge = nullptr;
    for (Button* b : hub->Top->GetComponentsInChildren<Button>())
        if (b->gameObject()->name == "Button_UserLevel") badge = b;
    Press(game, badge);
    game.Frames(2);
    UserLevelPopup* popup = FindObjectOfType<UserLevelPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(hub->MainSceneDamageLabel->activeSelf());
    EXPECT_FALSE(hub->PlayerEmotion->activeSelf());
    BackButtonManager::Instance()->RemoveLastPopup();
    game.Frames(2);
    EXPECT_EQ(FindObjectOfType<UserLevelPopup>(), nullptr);
    EXPECT_TRUE(hub->MainSceneDamageLabel->activeSelf());
    EXPECT_TRUE(hub->PlayerEmotion->activeSelf());
}

namespace {

// When the character sets off for and arrives at each idle-action point, in game seconds from the
// landing, over `seconds`.
struct Walk {
    double leaves, arrives;
    std::string to;
};
std::vector<Walk> Walks(GameHarness& game, double seconds) {
    MainScene* hub = Hub();
    std::vector<std::pair<std::string, Ref<GameObject>>> points = {
        {"Shelter", hub->Point_Shelter}, {"Invest", hub->Point_Invest}, {"Monster", hub->Point_Monster}};
    double landed = game.now();
    std::vector<Walk> walks;
    Vec3 last = hub->Player->transform().position();
    bool moving = false;
    while (game.now() - landed < seconds) {
        game.Frames(1);
        Vec3 now = hub->Player->transform().position();
        bool moves = Vec3::Distance(now, last) > 1e-5f;
        double t = game.now() - landed;
        if (moves && !moving) walks.push_back({t - GameHarness::kFrame, -1, ""});
        if (!moves && moving) {
            walks.back().arrives = t - GameHarness::kFrame;
            for (auto& [name, point] : points)
                if (Vec3::Distance(now, point->transform().position()) < 1e-3f) walks.back().to = name;
        }
        moving = moves;
        last = now;
    }
    return walks;
}

}  // namespace

// The idle scenes keep their rhythm: a second's pause after the landing, 0.7 s walks, 3 s at a camp
// object, and the two scenes taking turns.
TEST(HubCamp, IdleScenesWalkForAMomentAndStayThreeSeconds) {
    GameHarness game(false);
    game.UseGameData(TablesWithIdleActions(game, {"Shelter", "Invest"}));
    game.Start();
    ASSERT_TRUE(InHub(game));
    std::vector<Walk> walks = Walks(game, 12);
    ASSERT_GE(walks.size(), 3u);
    constexpr double kSlack = 0.05;
    EXPECT_NEAR(walks[0].leaves, 1.0, kSlack) << "the pause after the landing";
    for (size_t i = 0; i < walks.size(); ++i) {
        SCOPED_TRACE(i);
        if (walks[i].arrives < 0) continue;  // still under way when the watch ended
        EXPECT_NEAR(walks[i].arrives - walks[i].leaves, 0.7, kSlack);
        EXPECT_EQ(walks[i].to, i % 2 == 0 ? walks[0].to : (walks[0].to == "Shelter" ? "Invest" : "Shelter"));
        if (i + 1 < walks.size()) {
            EXPECT_NEAR(walks[i + 1].leaves - walks[i].arrives, 3.0, kSlack);
        }
    }
}

// The fight: four hits 0.75 s apart, each a label with the attack damage, and the monster falls with the
// fourth; then the rest scene takes its turn.
TEST(HubCamp, TheIdleFightLandsFourHitsAndTheMonsterFallsWithTheLast) {
    GameHarness game(false);
    game.UseGameData(TablesWithIdleActions(game, {"Monster", "Rest"}));
    game.Start();
    ASSERT_TRUE(InHub(game));
    MainScene* hub = Hub();
    std::set<std::pair<uint32_t, uint32_t>> seen;
    std::vector<double> hits;
    double monsterGone = -1;
    bool monsterSeen = false;
    std::string damage;
    double start = game.now();
    while (game.now() - start < 14 && monsterGone < 0) {
        game.Frames(1);
        for (Transform* c : hub->MainSceneDamageLabel->transform().children()) {
            GameObject* label = c->gameObject();
            if (seen.insert({label->Slot(), label->Generation()}).second) {
                hits.push_back(game.now());
                if (Label* l = label->GetComponentInChildren<Label>()) damage = l->text;
            }
        }
        bool monster = FindGameObject("MainSceneMonsterPrefab(Clone)") != nullptr;
        if (monster) monsterSeen = true;
        if (monsterSeen && !monster) monsterGone = game.now();
    }
    ASSERT_TRUE(monsterSeen);
    ASSERT_EQ(hits.size(), 4u);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.75, 0.05) << i;
    EXPECT_NEAR(monsterGone, hits.back(), 0.05);
    EXPECT_EQ(damage, "-" + std::to_string(static_cast<long long>(hub->temp_PlayerStats->calAttackDamage)));

    // Then 0.75 s over the fallen monster and the rest (1 s idle, 0.5 s look, the line, 1 + 2.5 s), after
    // which the next monster slides in.
    double balloon = -1, next = -1;
    while (game.now() - monsterGone < 8 && next < 0) {
        game.Frames(1);
        if (balloon < 0 && hub->PlayerEmotion->transform().childCount() > 0) balloon = game.now();
        if (FindGameObject("MainSceneMonsterPrefab(Clone)")) next = game.now();
    }
    EXPECT_NEAR(balloon - monsterGone, 0.75 + 1.5, 0.05);
    EXPECT_NEAR(next - monsterGone, 0.75 + 5.0, 0.05);
}

// A character level-up redraws the quest panel at once and the red dots a moment later.
TEST(HubQuestPanel, ACharacterLevelUpRechecksTheQuestAndTheRedDots) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    UserData* user = User();
    const auto& quests = Tables().questTable.dataArray;
    ASSERT_EQ(quests[1].type, "CharacterLevel");
    user->questStep = 1;
    user->characterLevel = quests[1].value - 1;
    user->gold = 1e9;
    HubHooks::Rechecks();
    game.Frames(3);
    QuestManager* quest = FindObjectOfType<QuestManager>();
    NotiManager* noti = NotiManager::Instance();
    ASSERT_FALSE(quest->Button_QuestClaimButton->interactable);
    ASSERT_FALSE(noti->QuestNoti->activeSelf());

    Press(game, Hub()->Button_LevelUp.Get());
    EXPECT_EQ(user->characterLevel, quests[1].value);
    EXPECT_TRUE(quest->Button_QuestClaimButton->interactable) << "the panel was not redrawn";
    game.Frames(3);
    EXPECT_TRUE(noti->QuestNoti->activeSelf()) << "the red dots were not rechecked";
}

// Goals that count show the count beside their target.
TEST(HubQuestPanel, CountedGoalsShowTheirCount) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    UserData* user = User();
    QuestManager* quest = FindObjectOfType<QuestManager>();
    const auto& quests = Tables().questTable.dataArray;
    user->totalPlayCount = 2;
    user->missionClear[0] = 11;
    user->missionClear[1] = 1;
    struct Case {
        const char* type;
        int count;
    };
    for (const Case& c :
         {Case{"TotalPlayCount", 2}, Case{"TotalMissionClearCount", 3}, Case{"StageClear", -1}}) {
        SCOPED_TRACE(c.type);
        int step = -1;
        for (size_t i = 0; i < quests.size() && step < 0; ++i)
            if (quests[i].type == c.type) step = static_cast<int>(i);
        ASSERT_GE(step, 0);
        user->questStep = step;
        HubHooks::Rechecks();
        std::string f = T(std::string("quest_") + c.type);
        std::string expected =
            c.count >= 0 ? Format(f, quests[step].value, c.count) : Format(f, quests[step].value);
        EXPECT_EQ(quest->Label_Quest->text, expected);
        EXPECT_EQ(quest->Label_Quest->text.find('{'), std::string::npos);
        if (c.count >= 0) {
            EXPECT_NE(quest->Label_Quest->text.find(std::to_string(c.count)), std::string::npos)
                << quest->Label_Quest->text;
        }
    }
}

// A claim whose experience reaches the next level raises it at once, with the level-up notice beside the
// quest's own.
TEST(HubQuestPanel, AClaimThatReachesTheNextLevelLevelsTheUserUp) {
    GameHarness game;
    ASSERT_TRUE(InHub(game));
    UserData* user = User();
    QuestManager* quest = FindObjectOfType<QuestManager>();
    const auto& row = Tables().questTable.dataArray[0];
    int level = user->userLevel;
    int required = Tables().userLevelTable.dataArray[static_cast<size_t>(level)].requiredexp;
    user->userExp = required - row.userlevelexpreward;
    user->maxStage = 2;
    HubHooks::Rechecks();
    ASSERT_TRUE(quest->Button_QuestClaimButton->interactable);
    Press(game, quest->Button_QuestClaimButton.Get());
    EXPECT_EQ(user->userLevel, level + 1);
    EXPECT_EQ(user->userExp, 0);
    game.Frames(2);
    EXPECT_NE(FindObjectOfType<UserLevelUpPopup>(), nullptr);
    EXPECT_NE(FindObjectOfType<RewardFrame_Small>(), nullptr);
    EXPECT_EQ(Hub()->Labal_UserLevel->text, std::to_string(level + 1));
}
