/*
 * Drives the hub through the game harness and checks what its quest panel, notices, menu locks,
 * popups and idle camp show, store and report. A scene test lands in the hub, changes the shared
 * user data or opens a popup, then advances frames before it looks for the result, since objects
 * appear and go as frames pass. What the labels show is held against the stored row, the device
 * store or the reported events. The tests with edited tables build the harness unstarted, because
 * the tables must be in place before Start. Two tests need no running game and check plain
 * functions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "common/EmotionBalloon.h"
#include "common/RewardSlot.h"
#include "core/BackButtonManager.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/ObjectPoolManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Format.h"
#include "hub/AnnouncementPopup.h"
#include "hub/GuideManager.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/QuestManager.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"
#include "hub/RewardNotice.h"
#include "hub/SettingsPopup.h"
#include "hub/StageDetailPopup.h"
#include "hub/Temp_PlayerStats.h"
#include "platform/BackendResult.h"
#include "platform/BackendServer.h"
#include "platform/Platform.h"
#include "progression/CharacterPopup.h"
#include "services/BackEndManager.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// The entries of the newest small notice: which icon each shows and its count.
struct Entry {
    // The names of the active images are joined, so a slot that shows two icons at once reads as
    // "GoldGem" and matches no expected entry.
    std::string icon, count;
    // Lets a whole vector of entries be compared in one check, order included.
    bool operator==(const Entry&) const = default;
};
// Walks the frame's slots in child order. A null frame or one without its slot container gives an
// empty list, so the caller's comparison fails instead of the test crashing.
std::vector<Entry> Entries(RewardFrame_Small* frame) {
    std::vector<Entry> out;
    if (!frame || !frame->RewardSlot) return out;
    for (Transform* child : frame->RewardSlot->transform().children()) {
        auto* slot = child->gameObject()->GetComponent<RewardSlot>();
        // Children that are not reward slots are skipped, so the list can be shorter than the
        // container's child count.
        if (!slot) continue;
        std::string icon;
        // The first element spells out std::pair because the type of the whole list is deduced
        // from it; the bare braces after it only convert to that type.
        for (auto [name, obj] : {std::pair{"Gold", slot->Image_Gold},
                                 {"Gem", slot->Image_Gem},
                                 {"Stone", slot->Image_Stone},
                                 {"ActionPoint", slot->Image_ActionPoint},
                                 {"Exp", slot->Image_Exp},
                                 {"Artifact", slot->Image_Artifact}})
            if (obj && obj->activeSelf()) icon += name;
        // A slot with no active image still gives an entry, with an empty icon, so it shows up in
        // the comparison.
        out.push_back({icon, Text(slot->Label_Count)});
    }
    return out;
}

// Every test leaves the shared text store in Korean, whatever it switched to.
struct KoreanAfterwards {
    // Being a destructor, it also runs when a failed ASSERT leaves the test early with English
    // still switched on. Without a manager it does nothing; void() gives both branches the same
    // type.
    ~KoreanAfterwards() { LocManager::Instance() ? LocManager::Instance()->SetLanguageChange("ko") : void(); }
};

}  // namespace

// Follows one claim from the click through the user data, the notice, the stored row and the
// reports, then tries a claim on an unmet quest and one past the end of the table. After each of
// those the gems must still be the starting amount plus 10.
TEST(HubQuests, AClaimPaysShowsTheNoticeSavesReportsAndMovesOn) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    UserData* user = User();
    QuestManager* quest = FindObjectOfType<QuestManager>();
    ASSERT_NE(quest, nullptr);
    // The first quest clears stage 1: not met by a new player.
    EXPECT_EQ(Text(quest->Label_QuestProceed), Format(T("quest_proceed"), 1));
    EXPECT_EQ(Text(quest->Label_Quest), Format(T("quest_StageClear"), 1));
    EXPECT_FALSE(quest->Button_QuestClaimButton->interactable);

    // Any screen's rechecks after a save redraw the panel.
    user->maxStage = 2;
    HubHooks::Rechecks();
    ASSERT_TRUE(quest->Button_QuestClaimButton->interactable);
    // Taken just before the click, so the checks below hold whatever a new player starts with.
    int gem = user->gem, exp = user->userExp;
    quest->Button_QuestClaimButton->Click();
    // No frame has passed since the click: the payment is made inside the click itself, and only
    // the notice is looked for a frame later.
    EXPECT_EQ(user->questStep, 1);
    EXPECT_EQ(user->gem, gem + 10);
    EXPECT_EQ(user->userExp, exp + 1);
    game.Frames(1);
    RewardFrame_Small* frame = FindObjectOfType<RewardFrame_Small>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Text(frame->Label_Name), T("phrase_questcomplete"));
    EXPECT_EQ(Entries(frame), (std::vector<Entry>{{"Exp", "1"}, {"Gem", "10"}}))
        << "experience first, then gems";
    // The save and the reports are read only after some more frames, which give them time to go
    // out.
    game.Frames(5);
    // The row keeps numbers as text under the type key "N", hence the comparison with strings.
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["QuestStep"]["N"], "1");
    EXPECT_EQ(row["Gem"]["N"], std::to_string(gem + 10));
    // The report carries the amount gained, 10, not the new total.
    EXPECT_EQ(LastEvent("ReportGemGet", "GemGet"), 10);
    EXPECT_EQ(LastEvent("ReportQuestStep", "QuestStep"), 1);

    // The next quest (character level 2) is not met: the button is off and a forced claim pays nothing.
    EXPECT_EQ(Text(quest->Label_QuestProceed), Format(T("quest_proceed"), 2));
    EXPECT_FALSE(quest->Button_QuestClaimButton->interactable);
    // Calls the method past the disabled button, so its own check of the goal has to refuse.
    quest->ClaimQuestReward();
    EXPECT_EQ(user->questStep, 1);
    EXPECT_EQ(user->gem, gem + 10);

    // Past the last row the panel reads as finished.
    user->questStep = static_cast<int>(quest->tables->questTable.dataArray.size());
    // questStep counts from zero (step 0 reads as quest 1), so the table's size is the first value
    // without a row.
    HubHooks::Rechecks();
    EXPECT_EQ(Text(quest->Label_QuestProceed), T("quest_allcomplete"));
    EXPECT_EQ(Text(quest->Label_Quest), T("quest_comingsoon"));
    EXPECT_FALSE(quest->QuestGemRewardSlot->activeSelf());
    EXPECT_FALSE(quest->QuestExpRewardSlot->activeSelf());
    EXPECT_FALSE(quest->Button_QuestClaimButton->interactable);
    // With no row left there is no reward to read, so the claim must stop before it pays.
    quest->ClaimQuestReward();
    EXPECT_EQ(user->gem, gem + 10);
}

TEST(HubQuests, AGoalTextWithMoreHolesThanValuesKeepsTheExtraHole) {
    // The play-count goal shows the count; formatted with the target alone it keeps "{1}" and never throws.
    std::string f = T("quest_TotalPlayCount");
    // Only the remaining hole is looked for, so the test does not depend on the wording around it.
    EXPECT_NE(Format(f, 3).find("{1}"), std::string::npos);
    // The single value 1 fills hole 0; holes 1 and 2 have no value and stay as typed.
    EXPECT_EQ(Format("{0}/{1}/{2}", 1), "1/{1}/{2}");
}

// The first half reaches the small notice through a quick clear in the stage popup; the second
// half calls the larger notice directly with three entries.
TEST(HubRewardNotice, QuickClearShowsTheSmallFrameWithTheGold) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    // The entry at index 0 is stage 1. It holds one digit for each mission, 1 for done, so 111
    // means all three stars, which quick clear requires.
    User()->missionClear[0] = 111;
    Hub()->ShowStageDetailPopup();
    game.Frames(2);
    StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(popup, nullptr);
    // The switch must be on before the start: with it StartButton settles the stage in place,
    // without it the start leads to the battle.
    popup->ToggleQuickClear();
    popup->StartButton();
    game.Frames(1);
    RewardFrame_Small* frame = FindObjectOfType<RewardFrame_Small>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Text(frame->Label_Name), T("phrase_quickclearcomplete"));
    EXPECT_EQ(Entries(frame), (std::vector<Entry>{{"Gold", "50"}}));
    // A refused quick clear shows this splash message, so its absence tells that the start was
    // accepted.
    EXPECT_EQ(FindGameObject("SplashMessage_Outgame_Large(Clone)"), nullptr);
    // Its own close control hides it, and hidden it is gone.
    frame->gameObject()->SetActive(false);
    game.Frames(1);
    EXPECT_EQ(FindObjectOfType<RewardFrame_Small>(), nullptr);

    // The larger frame adds its entries one at a time.
    RewardNotice::ShowLarge(*Hub(), "phrase_purchasecomplete",
                            {{RewardEntry::Kind::Artifact, "1", 0},
                             {RewardEntry::Kind::Artifact, "1", 1},
                             {RewardEntry::Kind::Gem, "5"}});
    RewardFrame* large = FindObjectOfType<RewardFrame>();
    ASSERT_NE(large, nullptr);
    // Read before a frame has passed: the first entry is there at once, and the other two must
    // follow within the limit given to StepUntil.
    EXPECT_EQ(large->RewardSlot->transform().childCount(), 1);
    ASSERT_TRUE(game.StepUntil([&] { return large->RewardSlot->transform().childCount() == 3; }, 1));
}

// Starts from a new player with seven locked menus and raises the level through the hub's own
// check. The locks are read with no frame in between, so they must have been refreshed inside that
// call.
TEST(HubMenuLocks, TheMenusFollowTheUserLevelWithoutAReload) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    GuideManager* guide = FindObjectOfType<GuideManager>();
    ASSERT_NE(guide, nullptr);
    for (const Ref<GameObject>* lock :
         {&guide->Lock_Character, &guide->Lock_Shop, &guide->Lock_Invest, &guide->Lock_Achievement,
          &guide->Lock_Skill, &guide->Lock_Awakening, &guide->Lock_Shelter})
        EXPECT_TRUE((*lock)->activeSelf());
    // The investments have a second object for the open state, which must be the opposite of the
    // lock.
    EXPECT_FALSE(guide->Unlock_Invest->activeSelf());
    EXPECT_FALSE(guide->Exist_Character->interactable);
    EXPECT_FALSE(guide->Exist_Shelter->interactable);

    // A level-up from 2 to 3 opens the investments at once.
    User()->userLevel = 2;
    // Enough for the step from 2 to 3, and the check is expected to end at exactly 3.
    User()->userExp = 1000;
    Hub()->UserLevelupChecker();
    EXPECT_EQ(User()->userLevel, 3);
    EXPECT_FALSE(guide->Lock_Invest->activeSelf());
    EXPECT_TRUE(guide->Unlock_Invest->activeSelf());
    EXPECT_TRUE(guide->Exist_Invest->interactable);
    EXPECT_TRUE(guide->Exist_Shop->interactable);
    // Achievements and the shelter need more than level 3, so these two checks show that the
    // level-up did not simply open everything.
    EXPECT_FALSE(guide->Exist_Achievement->interactable);
    EXPECT_TRUE(guide->Lock_Shelter->activeSelf());
}

// Flips each switch and checks the stored value, the popup's label and the object that uses the
// setting together. It ends by opening a second popup, which has only the stored values to go by.
TEST(HubSettings, TheLanguageAndSoundSwitchesAreStoredAndApplied) {
    // Declared before the harness and therefore destroyed after it, so the language is reset last.
    KoreanAfterwards restore;
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    // With a language already stored, the checks of a first start would say nothing, so the test
    // stops here.
    ASSERT_FALSE(DeviceStore::HasKey("Language"));
    Hub()->ShowSettingsPopup();
    game.Frames(2);
    SettingsPopup* settings = FindObjectOfType<SettingsPopup>();
    ASSERT_NE(settings, nullptr);
    // A first start: Korean, music and effects on.
    EXPECT_EQ(Text(settings->Label_Language), T("word_language_ko"));
    EXPECT_EQ(Text(settings->Label_BGM), T("word_on"));
    EXPECT_EQ(Text(settings->Label_FX), T("word_on"));
    EXPECT_EQ(Text(settings->Label_Nickname), "Guest");
    EXPECT_TRUE(settings->Button_NickName->interactable);

    // English: stored, the store switched, and the hub's texts follow on the next frame.
    QuestManager* quest = FindObjectOfType<QuestManager>();
    // A copy of the text, since the switch rewrites the label in place.
    std::string questKo = Text(quest->Label_QuestProceed);
    Label* caption = Hub()->Top->transform().Find("Caption_UserLevel")->gameObject()->GetComponent<Label>();
    std::string captionKo = caption->text;
    settings->LanguageToggleButton();
    // The device store, the text store and the popup's own labels must have changed before a frame
    // passes; only the hub's texts behind the popup wait for one.
    EXPECT_EQ(DeviceStore::GetString("Language"), "en");
    EXPECT_EQ(LocManager::Store().language(), "en");
    EXPECT_EQ(Text(settings->Label_Language), "English");
    EXPECT_EQ(Text(settings->Label_BGM), "ON");
    game.Frames(1);
    // The lookup names the language itself, so the expected text does not depend on which language
    // is current.
    EXPECT_EQ(caption->text, *LocManager::Store().Find("label_userlevel", "en"));
    // If both languages held the same text, the check above would pass without a switch; this one
    // rules that out.
    EXPECT_NE(caption->text, captionKo);
    EXPECT_EQ(Text(quest->Label_QuestProceed), "Quest 1");
    EXPECT_NE(Text(quest->Label_QuestProceed), questKo);
    // And back.
    settings->LanguageToggleButton();
    EXPECT_EQ(DeviceStore::GetString("Language"), "ko");
    game.Frames(1);
    EXPECT_EQ(caption->text, captionKo);
    // A stored language the game does not know reads as Korean, so the switch still goes to English.
    DeviceStore::SetString("Language", "fr");
    EXPECT_EQ(SettingsPopup::StoredLanguage(), "ko");
    settings->LanguageToggleButton();
    EXPECT_EQ(DeviceStore::GetString("Language"), "en");
    settings->LanguageToggleButton();

    // Music and effects: stored as 0/1 and applied to the two sources at once.
    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(sound->BGMSpeaker && sound->FXSpeaker);
    settings->BGMToggleButton();
    // The fallback 1 is the opposite of the expected 0, so a key that was never written fails the
    // check. Below, where 1 is expected, the fallback is 0 for the same reason.
    EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 0);
    EXPECT_EQ(Text(settings->Label_BGM), T("word_off"));
    EXPECT_FALSE(sound->BGMSpeaker->enabled());
    // The two switches are independent: turning the music off must leave the effects on.
    EXPECT_TRUE(sound->FXSpeaker->enabled());
    settings->FXToggleButton();
    EXPECT_EQ(DeviceStore::GetInt("FX", 1), 0);
    EXPECT_FALSE(sound->FXSpeaker->enabled());
    settings->BGMToggleButton();
    EXPECT_EQ(DeviceStore::GetInt("BGM", 0), 1);
    EXPECT_TRUE(sound->BGMSpeaker->enabled());
    EXPECT_EQ(Text(settings->Label_BGM), T("word_on"));

    // A new popup reads the stored switches.
    settings->gameObject()->SetActive(false);
    game.Frames(1);
    Hub()->ShowSettingsPopup();
    game.Frames(2);
    // The hidden popup is gone after a frame, so the pointer has to be fetched again.
    settings = FindObjectOfType<SettingsPopup>();
    // Music was left on and effects off. As the two differ, a popup that mixed up the keys or fell
    // back to the defaults would fail.
    EXPECT_EQ(Text(settings->Label_BGM), T("word_on"));
    EXPECT_EQ(Text(settings->Label_FX), T("word_off"));
}

// Feeds FirstNotice with no result, an empty list, a reply without "rows", a row of wrongly typed
// fields and a good list. The first four must give a default Notice and must not throw.
TEST(HubNotices, TheFirstNoticeOrAnEmptyOne) {
    using Notice = AnnouncementPopup::Notice;
    // Wraps a body in a reply with status 200, so these cases differ only in their content.
    auto first = [](const char* body) {
        return AnnouncementPopup::FirstNotice(
            platform::BackendResult(200, "", "", nlohmann::json::parse(body)));
    };
    auto same = [](const Notice& a, const Notice& b) {
        return a.title == b.title && a.postingDate == b.postingDate && a.content == b.content;
    };
    EXPECT_TRUE(same(AnnouncementPopup::FirstNotice(std::nullopt), Notice{}));
    EXPECT_TRUE(same(first(R"({"rows":[]})"), Notice{}));
    EXPECT_TRUE(same(first(R"({})"), Notice{}));
    // The title sits under "N" instead of "S" and the content is a bare string. Both count as
    // missing and are not converted to text.
    EXPECT_TRUE(same(first(R"({"rows":[{"title":{"N":"3"},"content":"x"}]})"), Notice{}));
    // The first row is taken whole; the second must not contribute.
    EXPECT_TRUE(
        same(first(R"({"rows":[{"title":{"S":"New"},"postingDate":{"S":"2026-12-01"},"content":{"S":"Hi"}},
                                       {"title":{"S":"Old"}}]})"),
             Notice{"New", "2026-12-01", "Hi"}));
}

// Posts two notices and checks that the newer one is shown, with its markup left as typed.
TEST(HubNotices, ThePopupShowsTheLatestNoticeAsPlainText) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    // Two notices on the server, read in the server's own form.
    auto& server = platform::Platform::Current().backend().server();
    // The order of the two posts matters: the one posted last is the one the popup must show.
    ASSERT_TRUE(server.PostNotice("Old", "old text").IsSuccess());
    ASSERT_TRUE(server.PostNotice("<color=#FF0000>Patch</color>", "Line <b>one</b>").IsSuccess());
    // The notices were posted after the game had started, so the stored result is refreshed by
    // hand before the popup opens.
    BackEndManager::Instance()->bro_Announcement = platform::Platform::Current().backend().GetNotices(5);
    Hub()->ShowAnnouncementPopup();
    game.Frames(2);
    AnnouncementPopup* popup = FindObjectOfType<AnnouncementPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->Label_Header), "<color=#FF0000>Patch</color>");
    EXPECT_EQ(Text(popup->Label_Contents), "Line <b>one</b>");
    EXPECT_FALSE(popup->Label_Header->richText);
    EXPECT_FALSE(popup->Label_Contents->richText);
    // With rich text on, the tags would be taken out of the parsed text; finding them whole shows
    // that they were not interpreted.
    EXPECT_EQ(popup->Label_Header->GetParsedText(), "<color=#FF0000>Patch</color>");
    // The test does not set the posting time, so only the presence of a date is checked.
    EXPECT_FALSE(Text(popup->Label_Date).empty());
}

// Nothing is posted here, so both labels must be blank, not left with a text from the popup's
// layout.
TEST(HubNotices, WithoutNoticesThePopupIsEmpty) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    Hub()->ShowAnnouncementPopup();
    game.Frames(2);
    AnnouncementPopup* popup = FindObjectOfType<AnnouncementPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->Label_Header), "");
    EXPECT_EQ(Text(popup->Label_Contents), "");
    // The back key closes it and it goes.
    popup->gameObject()->SetActive(false);
    game.Frames(1);
    EXPECT_EQ(FindObjectOfType<AnnouncementPopup>(), nullptr);
}

namespace {

// The shipped tables with the first user level's idle actions and the talk lines replaced.
std::string IdleTables(GameHarness& game, const nlohmann::json& actions, bool talksForLevelOne) {
    // The copy lies in the harness's own folder, so the shipped tables stay as they are.
    std::filesystem::path folder = std::filesystem::path(game.dir()) / "gamedata";
    std::filesystem::create_directories(folder);
    // Without options this copies the folder's files but not its subfolders, and throws if a
    // target file exists. One harness can therefore call the function only once.
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DATA_DIR) / "tables", folder / "tables");
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DATA_DIR) / "settings.json",
                          folder / "settings.json");
    // Reads a table, lets the caller change its rows and writes it back. The ordered JSON type
    // keeps the keys in their written order, and the reading stream is closed at the end of its
    // statement, before the same path is opened for writing.
    auto edit = [&](const char* file, const std::function<void(nlohmann::ordered_json&)>& change) {
        std::filesystem::path path = folder / "tables" / file;
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(std::ifstream(path));
        change(doc["dataArray"]);
        std::ofstream(path) << doc.dump(2);
    };
    // Row 0 is level 1, where a new player starts.
    edit("UserLevelTable.json", [&](auto& rows) { rows[0]["autoaction"] = actions; });
    if (!talksForLevelOne)
        edit("TalkTable.json", [](auto& rows) {
            // Raises each minimum to at least 2: 1 becomes 2, while 5 stays 5. A player at level 1
            // then has no line to say.
            for (auto& r : rows) r["minuserlevel"] = std::max(2, r["minuserlevel"].template get<int>());
        });
    return folder.string();
}

}  // namespace

// Uses action names the camp has no play for. The scene must run on at its normal pace, with
// neither a monster nor a balloon.
TEST(HubIdleActions, ActionsTheCampCannotPlayKeepTheFramesGoing) {
    GameHarness game(false);
    game.UseGameData(IdleTables(game, {"Dance", "Sing"}, true));
    game.Start();
    ASSERT_TRUE(LandedInHub(game));
    double start = game.now();
    game.Frames(240);
    // 240 frames at 60 a second are 4.0 seconds; the tolerance of 0.1 is six frames.
    EXPECT_NEAR(game.now() - start, 4.0, 0.1);
    EXPECT_EQ(FindGameObject("MainSceneMonsterPrefab(Clone)"), nullptr);
    EXPECT_EQ(FindGameObject("EmotionBalloon"), nullptr);
}

TEST(HubIdleActions, ARestWithoutALineForTheLevelShowsNoBalloonAndTheFightShowsTheDamage) {
    GameHarness game(false);
    game.UseGameData(IdleTables(game, {"Rest", "Monster"}, false));
    game.Start();
    ASSERT_TRUE(LandedInHub(game));
    bool monster = false, label = false, balloon = false;
    std::string damage;
    // 840 frames, or fourteen seconds, leave time for both the rest and the fight to come up.
    for (int i = 0; i < 60 * 14; ++i) {
        game.Frames(1);
        // Once set, the flags stay set, since the objects may be gone again before the loop ends.
        monster = monster || FindGameObject("MainSceneMonsterPrefab(Clone)");
        if (GameObject* l = FindGameObject("NormalDamageLabelPrefab(Clone)")) {
            label = true;
            damage = l->GetComponent<Label>()->text;
        }
        // Looks for the balloon under its plain name and as a clone, so that neither can slip by
        // unseen.
        balloon = balloon || FindGameObject("EmotionBalloon") || FindGameObject("EmotionBalloon(Clone)");
    }
    EXPECT_TRUE(monster);
    EXPECT_TRUE(label);
    // The label shows the damage with a minus and without decimals: an attack of 12.7 would read
    // "-12".
    EXPECT_EQ(damage, "-" + std::to_string(static_cast<long long>(Hub()->temp_PlayerStats->calAttackDamage)));
    EXPECT_FALSE(balloon);
    // The fight's label and bursts are the hub's own: no battle pool manager was made for them.
    EXPECT_EQ(FindObjectOfType<ObjectPoolManager>(), nullptr);
}

// Runs on the shipped tables and stops at the first text found in a balloon, or after fourteen
// seconds.
TEST(HubIdleActions, ARestSaysALineOfTheLevel) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    std::string said;
    for (int i = 0; i < 60 * 14 && said.empty(); ++i) {
        game.Frames(1);
        if (GameObject* b = FindGameObject("EmotionBalloon"))
            if (auto* balloon = b->GetComponent<EmotionBalloon>()) said = balloon->Label_Talk->text;
    }
    // rfind with position 0 looks only at the start of the text, so this is a test for the prefix.
    EXPECT_EQ(said.rfind("Talk/", 0), std::string::npos) << "a translated line, not its term: " << said;
    // An empty text passes the prefix test too, so this check shows that something was said at
    // all.
    EXPECT_FALSE(said.empty());
}

// The back key on a popup opened from the character screen closes that popup first and brings the
// screen's panel back; the next press closes the screen. Nothing is left floating over the hub.
TEST(HubBackKey, APopupOpenedFromTheCharacterScreenClosesBeforeTheScreen) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    GameHarness::SkipTutorials();
    User()->userLevel = 2;
    // The level was set directly, so the menu check is run by hand to bring the locks in line.
    HubHooks::Run(HubHooks::MenuUnlockChecker);
    MainScene* hub = Hub();
    hub->ShowCharacterPopup();
    game.Frames(2);
    // Two objects are in play: the hub's CharacterPopup is the whole screen, while the component's
    // CharacterPopupObject is the panel inside it, hidden while another popup is open.
    auto* screen = hub->CharacterPopup->GetComponent<CharacterPopup>();
    ASSERT_NE(screen, nullptr);
    // Press and release arrive before the same frame and must still count as one press. The two
    // frames then let the popup close and disappear.
    auto backKey = [&game] {
        Input::FeedKey("Escape", true);
        Input::FeedKey("Escape", false);
        game.Frames(2);
    };
    // The cases run on the same open screen, so each one also relies on the one before having
    // brought the panel back.
    const struct {
        const char* popup;
        std::function<void()> open;
    } cases[] = {
        {"ArtifactPopup(Clone)", [screen] { screen->ShowArtifactPopup(0); }},
        {"ArtifactMergePopup(Clone)", [screen] { screen->ShowArtifactMergePopup(); }},
        {"CharacterInfoPopup(Clone)", [screen] { screen->ShowCharacterInfoPopup(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        c.open();
        game.Frames(2);
        ASSERT_NE(FindGameObject(c.popup), nullptr);
        EXPECT_FALSE(screen->CharacterPopupObject->activeSelf());
        backKey();
        EXPECT_EQ(FindGameObject(c.popup), nullptr);
        EXPECT_TRUE(hub->CharacterPopup->activeSelf()) << "the screen behind stays";
        EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
    }
    backKey();
    EXPECT_FALSE(hub->CharacterPopup->activeSelf());
    // Closing must also take the popups off the back key's list; an entry left behind would fail
    // here even with nothing visible.
    EXPECT_TRUE(BackButtonManager::Instance()->ActivePopupList.empty());
}
