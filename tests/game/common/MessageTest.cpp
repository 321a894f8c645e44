/*
 * Steps a bare Engine by hand at 60 frames a second and checks how long the pop-up messages live,
 * which of them replace each other, and what they say. Lifetimes are read through Ref handles,
 * which turn false once their object is destroyed, so a message can be tested after it has gone.
 * The wording checks run the text functions directly over tables of inputs and expected strings.
 */
#include <gtest/gtest.h>

#include "common/MessageTemplates.h"
#include "common/SaveRefusedNotice.h"
#include "common/SplashMessage.h"
#include "common/SplashMessage_Outgame.h"
#include "common/SplashMessage_Outgame_Info.h"
#include "core/LocManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole number
// does not lose one: 0.9 s gives 54 steps.
void StepFor(Engine& e, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) e.Step(1.f / 60);
}

}  // namespace

TEST(SplashMessageTest, NewLargeMessageReplacesTheOneOnScreenAndLivesOneSecond) {
    Engine e;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* parent = &canvas->transform();
    Ref<GameObject> first = Instantiate(MessageTemplates::SplashMessage_Outgame_Large(), parent);
    first->GetComponent<SplashMessage_Outgame>()->Message->text = "warning_notenoughgold";
    e.Step(1.f / 60);
    // The first message must still be young here: it is about half a second old when the second
    // arrives, so its end below comes from the replacement and not from its own one-second limit.
    StepFor(e, 0.5f);
    ASSERT_TRUE(first);
    Ref<GameObject> second = Instantiate(MessageTemplates::SplashMessage_Outgame_Large(), parent);
    EXPECT_EQ(second->name, "SplashMessage_Outgame_Large(Clone)");
    e.Step(1.f / 60);  // the second's first frame
    EXPECT_FALSE(first);
    // With the frame above, the second message has lived 55 frames here and 64 after the next
    // wait, either side of the 60 that make one second.
    StepFor(e, 0.9f);
    EXPECT_TRUE(second);
    StepFor(e, 0.15f);
    EXPECT_FALSE(second);
}

TEST(SplashMessageTest, KindsReplaceOnlyTheirOwnTwin) {
    Engine e;
    Ref<GameObject> battle = Instantiate(MessageTemplates::SplashMessage());
    Ref<GameObject> info = Instantiate(MessageTemplates::SplashMessage_Outgame_Info());
    Ref<GameObject> large = Instantiate(MessageTemplates::SplashMessage_Outgame_Large());
    e.Step(1.f / 60);
    EXPECT_TRUE(battle && info && large);
    StepFor(e, 1.1f);  // the hub's messages last 1.0 s, the battle's 1.5 s
    EXPECT_FALSE(info);
    EXPECT_FALSE(large);
    EXPECT_TRUE(battle);
    StepFor(e, 0.5f);
    EXPECT_FALSE(battle);
}

TEST(SplashMessageTest, AttackDamageChangeShowsTheChangeInColour) {
    struct Case {
        float attack, change;
        const char* text;
    } cases[] = {
        {130.2f, 29.5f, "130 <color=#00FF0D>(+29)</color>"},
        {100.7f, -29.5f, "100 <color=#FF0000>(-29)</color>"},
        {100.f, -0.4f, "100 <color=#FF0000>(0)</color>"},
        {100.f, 0.6f, "100 <color=#00FF0D>(+0)</color>"},
        {100.f, 0.f, "100 <color=#00FF0D>(+0)</color>"},
        // Past every integer type the figures still read as their digits.
        {1e20f, -3e19f, "100000002004087734272 <color=#FF0000>(-30000001041030971392)</color>"},
    };
    // Figures are cut toward zero, not rounded, while the colour follows the sign of the uncut
    // change: -0.4 reads 0 without a minus yet stays red, and a change of exactly 0 counts as a
    // gain.
    for (const Case& c : cases)
        EXPECT_EQ(MessageTemplates::AttackDamageChangeText(c.attack, c.change), c.text);

    Engine e;
    GameObject* msg = Instantiate(MessageTemplates::SplashMessage_AttackDamageChange());
    Label* label = msg->GetComponent<SplashMessage_Outgame>()->Message.Get();
    label->text = MessageTemplates::AttackDamageChangeText(130.2f, 29.5f);
    EXPECT_EQ(label->GetParsedText(), "130 (+29)");
    auto runs = label->GetRuns();
    // The tag splits the text in two, the plain "130 " and the coloured "(+29)", so index 1 is the
    // change.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].color, Color::FromRGB(0x00FF0D));
}

// The refused-save notice names what was lost as the player knows it, never the record's field names:
// each part once, in the order of the fields, the lifetime counters as the play records, in both
// languages.
TEST(SaveRefusedNoticeTest, NamesTheLostProgressInThePlayersWords) {
    Engine e;
    LocManager* loc = LocManager::Instance();
    ASSERT_NE(loc, nullptr);
    struct Case {
        const char* fields;
        const char* ko;
        const char* en;
    };
    // Fields that share a wording collapse into one entry, saveCount adds nothing beside the level
    // fields, and an unknown field or an empty list falls back to the "other progress" wording.
    const Case cases[] = {
        {"gem gold totalGemSpent", "보석, 골드, 플레이 기록", "Gems, Gold, Play records"},
        {"saveCount userLevel userExp characterLevel", "레벨과 경험치", "Levels and experience"},
        {"artifact_Inventory totalGachaCount totalArtifactGetCount artifact_BookList",
         "아티팩트, 플레이 기록, 도감", "Artifacts, Play records, Collection books"},
        {"nickName tutorialStatus mysteryField", "닉네임, 튜토리얼 진행, 기타 진행 상황",
         "Nickname, Tutorial progress, Other progress"},
        {"", "기타 진행 상황", "Other progress"},
    };
    for (const char* language : {"ko", "en"}) {
        loc->SetLanguageChange(language);
        for (const Case& c : cases) {
            const std::string shown = SaveRefusedNotice::InPlayersWords(c.fields);
            EXPECT_EQ(shown, std::string(language) == "ko" ? c.ko : c.en) << c.fields;
            EXPECT_EQ(shown.find('_'), std::string::npos) << "a term or field name shows: " << shown;
        }
    }
    // The loop ends on "en", so Korean is selected again before leaving.
    loc->SetLanguageChange("ko");
}
