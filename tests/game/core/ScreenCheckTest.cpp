// The game's text rules of the layout check: raw term keys, Hangul in English, and the labels of
// player-given names that neither rule applies to.
#include <gtest/gtest.h>

#include "core/LocManager.h"
#include "core/LocalizationStore.h"
#include "core/ScreenCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/DeviceStore.h"

using namespace engine;

namespace {

// The language choice lives in stores shared by the whole process. They are reset before each test
// so it starts from the defaults, and the localization store again afterwards so that a switch to
// English does not leak out.
struct ScreenCheckTest : ::testing::Test {
    Engine e;
    void SetUp() override {
        DeviceStore::ResetInMemory();
        LocManager::ResetStore();
    }
    void TearDown() override { LocManager::ResetStore(); }
};

TEST_F(ScreenCheckTest, ATermShownInPlaceOfItsTextIsARawKey) {
    // Read from the store, so the case for proper text follows the table when its wording changes.
    const std::string shown = *LocManager::Store().Find("menu_settings");
    struct Case {
        std::string text;
        bool raw;
    };
    // A key alone on one line of a longer text still counts, while a longer word that merely
    // begins with a key does not.
    for (const Case& c :
         {Case{"menu_settings", true}, Case{shown, false}, Case{"Stage 1", false},
          Case{"3/30\nmenu_settings", true}, Case{"", false}, Case{"menu_settings_x", false}}) {
        EXPECT_EQ(ScreenCheck::RawTermKey(c.text).empty(), !c.raw) << c.text;
    }
}

TEST_F(ScreenCheckTest, HangulCountsOnlyInEnglishAndNeverInPlayerNames) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* root = &canvas->transform();
    const std::string korean = "\xEC\x84\xA4\xEC\xA0\x95";  // a Korean word
    UiFactory::CreateLabel(root, "Label_Title", korean, 32)->rectTransform()->SetAnchoredPosition({0, -300});
    UiFactory::CreateLabel(root, "Label_NickName", korean, 32)
        ->rectTransform()
        ->SetAnchoredPosition({0, -200});
    UiFactory::CreateLabel(root, "Label_Nickname", korean, 32)
        ->rectTransform()
        ->SetAnchoredPosition({0, -100});
    // This label has an ordinary name; it is the parent, NameInput, that exempts it.
    RectTransform* box = UiFactory::CreateRect(root, "NameInput", {600, 100}, {0, 100});
    UiFactory::CreateLabel(&box->transform(), "Label_Text", korean, 32, Theme::text, Alignment::MiddleCenter,
                           {500, 80});
    e.Step(1.f / 60);

    ASSERT_EQ(LocManager::Store().language(), "ko");
    EXPECT_FALSE(ScreenCheck::Options().forbidHangul);
    EXPECT_TRUE(ScreenCheck::Check(*canvas->gameObject()).empty())
        << DescribeProblems(ScreenCheck::Check(*canvas->gameObject()));

    // Nothing but the language changes between the two checks, so the same canvas goes from no
    // problems to one. The three labels for player names stay unreported.
    ASSERT_TRUE(LocManager::Store().SetLanguage("en"));
    std::vector<LayoutProblem> problems = ScreenCheck::Check(*canvas->gameObject());
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].kind, LayoutProblem::Kind::Hangul);
    EXPECT_EQ(problems[0].path, "Canvas/Label_Title");
}

}  // namespace
