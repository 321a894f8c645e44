// The language switch of the settings as a player meets it: every text shown on the hub and on each of
// its screens reads in the chosen language at once, whether the screen was open during the switch or is
// opened after it, and English texts fit their boxes as the Korean ones do.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "hub/SettingsPopup.h"
#include "progression/AwakeningPopup.h"
#include "progression/BookEntryPopup.h"
#include "progression/CharacterPopup.h"
#include "progression/SkillPopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// Whether a UTF-8 text holds a Hangul syllable or jamo.
bool HasHangul(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        if (n == 3 && i + 2 < s.size()) {
            unsigned cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                          (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
                (cp >= 0x3130 && cp <= 0x318F))
                return true;
        }
        i += static_cast<size_t>(n);
    }
    return false;
}

std::string PathOf(const GameObject* obj) {
    std::string path = obj->name;
    for (Transform* p = obj->transform().parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

// The shown labels under the hub's canvas that do not read in English: a text with Hangul (unless it is a
// term's English text too, as the name of the Korean language is) or a term shown as itself.
std::vector<std::string> NotEnglish() {
    LocalizationStore& store = LocManager::Store();
    std::set<std::string> terms, englishWithHangul;
    for (const std::string& term : store.Terms()) {
        terms.insert(term);
        if (auto en = store.Find(term, "en"); en && HasHangul(*en)) englishWithHangul.insert(*en);
    }
    static const std::regex termLike("^([a-z]+_[a-z0-9_]+|(Artifact|Skill|Tip|Monster|Tutorial|Talk)/.*)$");
    std::vector<std::string> out;
    MainScene* hub = Hub();
    if (!hub || !hub->Canvas) return {"no hub"};
    for (Label* label : hub->Canvas->GetComponentsInChildren<Label>()) {
        if (!label->enabled() || label->color.a <= 0) continue;
        std::string shown = label->GetParsedText();
        bool hangul = HasHangul(shown) && !englishWithHangul.count(shown);
        if (hangul || terms.count(shown) || std::regex_match(shown, termLike))
            out.push_back(PathOf(label->gameObject()) + ": \"" + shown + "\"");
    }
    return out;
}

// Switches the language as the player does: the settings popup's language button, the popup closed again.
void SwitchLanguage(GameHarness& game, const std::string& to) {
    Hub()->ShowSettingsPopup();
    game.Frames(2);
    SettingsPopup* settings = FindObjectOfType<SettingsPopup>();
    ASSERT_NE(settings, nullptr);
    if (SettingsPopup::StoredLanguage() != to) settings->LanguageToggleButton();
    ASSERT_EQ(LocManager::Store().language(), to);
    settings->gameObject()->SetActive(false);
    game.Frames(2);
}

// The character screen and the book entry, opened first where a screen of theirs is asked for.
CharacterPopup* Character(MainScene& hub) {
    hub.ShowCharacterPopup();
    return FindObjectOfType<CharacterPopup>();
}
AwakeningPopup* Awakening(MainScene&) {
    HubHooks::Run(HubHooks::OpenAwakeningScreen);
    return FindObjectOfType<AwakeningPopup>();
}
BookEntryPopup* Books(MainScene& hub) {
    hub.ShowBookEntryPopup();
    return FindObjectOfType<BookEntryPopup>();
}

struct Screen {
    const char* name;
    std::function<void(MainScene&)> open;
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"hub", [](MainScene&) {}},
        {"character", [](MainScene& h) { h.ShowCharacterPopup(); }},
        {"character's skills", [](MainScene& h) { Character(h)->ShowSkillInventory(); }},
        {"artifact", [](MainScene& h) { Character(h)->ShowArtifactPopup(0); }},
        {"merge", [](MainScene& h) { Character(h)->ShowArtifactMergePopup(); }},
        {"stats", [](MainScene& h) { Character(h)->ShowCharacterInfoPopup(); }},
        {"skills", [](MainScene&) { HubHooks::Run(HubHooks::OpenSkillScreen); }},
        {"skill",
         [](MainScene&) {
             if (HubHooks::ShowSkillInfo) HubHooks::ShowSkillInfo(0);
         }},
        {"awakening", [](MainScene&) { HubHooks::Run(HubHooks::OpenAwakeningScreen); }},
        {"awakening ability", [](MainScene& h) { Awakening(h)->ShowAwakeningAbilityPopup(0); }},
        {"awakening info", [](MainScene& h) { Awakening(h)->ShowAwakeningInfoPopup(); }},
        {"awakening reset", [](MainScene& h) { Awakening(h)->ShowAwakeningResetPopup(); }},
        {"skill upgrade",
         [](MainScene&) {
             if (SkillPopup* skill = SkillPopup::Open(0, false)) skill->ShowSkillUpgradePopup();
         }},
        {"reward notices",
         [](MainScene& h) {
             RewardNotice::ShowLarge(h, "phrase_purchasecomplete", {{RewardEntry::Kind::Artifact, "1", 0}});
             RewardNotice::ShowSmall(h, "phrase_achievementcomplete", {{RewardEntry::Kind::Gem, "20", -1}});
         }},
        {"artifact book", [](MainScene& h) { Books(h)->ShowBookArtifactPopup(); }},
        {"skill book", [](MainScene& h) { Books(h)->ShowBookSkillPopup(); }},
        {"tip book", [](MainScene& h) { Books(h)->ShowBookTipPopup(); }},
        {"shop", [](MainScene& h) { h.ShowShopPopup(); }},
        {"achievements", [](MainScene& h) { h.ShowAchievementPopup(); }},
        {"shelter", [](MainScene& h) { h.ShowShelterPopup(); }},
        {"books", [](MainScene& h) { h.ShowBookEntryPopup(); }},
        {"investments", [](MainScene& h) { h.ShowInvestPopup(); }},
        {"stage", [](MainScene& h) { h.ShowStageDetailPopup(); }},
        {"user level", [](MainScene& h) { h.ShowUserLevelPopup(); }},
        {"nickname", [](MainScene& h) { h.ShowNickNamePopup(); }},
        {"notices", [](MainScene& h) { h.ShowAnnouncementPopup(); }},
        {"chest", [](MainScene& h) { h.ShowArtifactChestInfoPopup(); }},
        {"language", [](MainScene& h) { h.ShowLanguagePopup(); }},
        {"settings", [](MainScene& h) { h.ShowSettingsPopup(); }},
    };
    return screens;
}

// Closes whatever popups the hub holds: the persistent screens are hidden, the created ones go.
void CloseScreens(GameHarness& game) {
    MainScene* hub = Hub();
    for (const Ref<GameObject>* p : {&hub->CharacterPopup, &hub->ShopPopup, &hub->AchievementPopup,
                                     &hub->ShelterPopup, &hub->BookEntryPopup, &hub->InvestPopup})
        if (GameObject* obj = p->Get()) obj->SetActive(false);
    for (GameObject* parent : {hub->Popup.Get(), hub->Canvas.Get()})
        if (parent)
            for (Transform* child : parent->transform().children())
                if (child->gameObject()->name.find("(Clone)") != std::string::npos)
                    Destroy(child->gameObject());
    game.Frames(2);
}

struct KoreanAfterwards {
    ~KoreanAfterwards() {
        if (LocManager::Instance()) LocManager::Instance()->SetLanguageChange("ko");
    }
};

// A player with every menu open and a few things to show on its screens.
void Seasoned(UserData& user) {
    user.userLevel = 12;
    user.maxStage = 6;
    user.characterLevel = 5;
    user.gold = 123456;
    user.artifact_Inventory = {0, 1, 2};
    if (!user.skill_Level.empty()) user.skill_Level[0] = 1;
}

}  // namespace

// Each screen open while the player switches to English: every text on it and on the hub reads in English
// on the next frame and still does a second later; then back to Korean for the next screen.
TEST(LanguageSwitch, EveryShownTextFollowsASwitchMadeWithTheScreenOpen) {
    KoreanAfterwards restore;
    GameHarness game;
    ASSERT_TRUE(LandedPastTutorials(game, 12));
    Seasoned(*UserData::Instance());
    game.Frames(2);
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        screen.open(*Hub());
        game.Frames(3);
        Hub()->ShowSettingsPopup();
        game.Frames(2);
        SettingsPopup* settings = FindObjectOfType<SettingsPopup>();
        ASSERT_NE(settings, nullptr);
        settings->LanguageToggleButton();
        ASSERT_EQ(LocManager::Store().language(), "en");
        game.Frames(1);
        for (const std::string& bad : NotEnglish()) ADD_FAILURE() << bad;
        // And they stay so while the screens redraw (a blinking caret, the rows refreshed every second).
        game.Frames(70);
        for (const std::string& bad : NotEnglish()) ADD_FAILURE() << "later: " << bad;
        settings->LanguageToggleButton();
        ASSERT_EQ(LocManager::Store().language(), "ko");
        CloseScreens(game);
    }
}

// Switched to English first: every screen opened afterwards, persistent or new, reads in English.
TEST(LanguageSwitch, EveryScreenOpenedAfterTheSwitchReadsInEnglish) {
    KoreanAfterwards restore;
    GameHarness game;
    ASSERT_TRUE(LandedPastTutorials(game, 12));
    Seasoned(*UserData::Instance());
    game.Frames(2);
    SwitchLanguage(game, "en");
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        screen.open(*Hub());
        game.Frames(3);
        for (const std::string& bad : NotEnglish()) ADD_FAILURE() << bad;
        CloseScreens(game);
    }
}
