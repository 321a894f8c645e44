/*
 * Plays the skill and awakening popups from the hub: a test writes levels, currency or materials
 * straight into UserData, opens a popup, and presses its buttons. It then checks the record, which
 * buttons are shown and, where something was spent, the row on the server. Levels written by hand
 * do not open the hub's menus, so tests that enter through a menu button run the unlock check
 * first. One test follows an equipped skill into the battle, and the last one goes through a table
 * of levels and ways of opening the skill popup.
 */
#include <gtest/gtest.h>

#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "common/SkillSlot.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/StageDetailPopup.h"
#include "platform/Platform.h"
#include "progression/AwakeningPopup.h"
#include "progression/AwakeningResetPopup.h"
#include "progression/SkillInventoryPopup.h"
#include "progression/SkillListSlot.h"
#include "progression/SkillPopup.h"
#include "progression/SkillUpgradePopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// An ASSERT inside a helper leaves only the helper, so the calling test runs on after a failure
// here. The callers therefore assert right afterwards that the expected popup is open.
void ClickNamed(const std::string& name) {
    GameObject* obj = FindGameObject(name);
    ASSERT_NE(obj, nullptr) << name;
    Button* b = obj->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << name;
    b->Click();
}
// The first row of the open skill screen.
SkillListSlot* FirstRow() {
    // Looks the row up anew at each call, because the list is refreshed after a purchase and a
    // kept pointer could be out of date. Gives null when the screen is closed or its list is
    // empty.
    SkillInventoryPopup* screen = FindObjectOfType<SkillInventoryPopup>();
    if (!screen || screen->SkillInventoryList->transform().childCount() == 0) return nullptr;
    return screen->SkillInventoryList->transform().GetChild(0)->gameObject()->GetComponent<SkillListSlot>();
}

}  // namespace

TEST(SkillScreens, BuyAndEquipASkillInTheHubThenItActsInTheBattle) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    GameHarness::SkipTutorials();
    UserData* user = User();
    // The user level has unlocked the electric thorns (row 0, a 12 s cooldown at level 1).
    user->userLevel = 5;
    // Level 0 is a skill that is unlocked but not bought; -1 is a locked one, and owned levels
    // start at 1.
    user->skill_Level[0] = 0;
    user->gem = 500;
    // A value other than zero, so that the check after the purchase can tell a counter left alone
    // from one that was reset.
    user->totalGemSpent = 3;
    user->skill_Use.clear();
    HubHooks::Run(HubHooks::MenuUnlockChecker);  // the new level opens the menus

    ClickNamed("Button_Skill");
    game.Frames(2);
    SkillInventoryPopup* screen = FindObjectOfType<SkillInventoryPopup>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SkillInventoryList->transform().childCount(), 1) << "only the unlocked skill is listed";
    // Compares just the last five characters, which leaves the heading in front of the count out
    // of the check.
    EXPECT_EQ(screen->Label_HeaderSkill->text.substr(screen->Label_HeaderSkill->text.size() - 5), "(1/5)");
    ASSERT_NE(FirstRow(), nullptr);
    EXPECT_TRUE(FirstRow()->Unlock->activeSelf());
    FirstRow()->SlotButton->Click();
    game.Frames(2);
    SkillPopup* popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->Button_Purchase));
    EXPECT_FALSE(Shown(popup->Button_Using));
    EXPECT_FALSE(Shown(popup->Button_SkillLevelUp));
    EXPECT_NE(popup->Label_Description->text.find("12"), std::string::npos) << "the first level's value";
    popup->Button_Purchase->Click();
    popup->Button_Purchase->Click();  // a second press of the same popup buys nothing more
    game.Frames(3);
    EXPECT_EQ(FindObjectOfType<SkillPopup>(), nullptr);
    // One price of 100 was taken from 500. Had the second press paid as well, 300 would be left.
    EXPECT_EQ(user->gem, 400);
    EXPECT_EQ(user->skill_Level[0], 1);
    EXPECT_EQ(user->skill_BookList[0], 0);
    EXPECT_EQ(user->totalGemSpent, 3);

    // Equip it from the refreshed list.
    ASSERT_NE(FirstRow(), nullptr);
    EXPECT_FALSE(FirstRow()->Unlock->activeSelf());
    FirstRow()->SlotButton->Click();
    game.Frames(2);
    popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->Button_Using));
    EXPECT_TRUE(Shown(popup->Button_SkillLevelUp));
    EXPECT_FALSE(Shown(popup->Button_Purchase));
    EXPECT_NE(popup->Label_Description->text.find("12"), std::string::npos);
    EXPECT_NE(popup->Label_Description->text.find("11"), std::string::npos) << "the next level's value";
    popup->Button_Using->Click();
    game.Frames(3);
    EXPECT_EQ(user->skill_Use, (std::vector<int>{0}));
    EXPECT_EQ(FindObjectOfType<SkillPopup>(), nullptr);
    EXPECT_EQ(screen->SkillUseList->transform().childCount(), 1);
    // Gives the save time to reach the server before its row is read.
    game.Frames(5);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["SkillUse"]["S"], "0");
    EXPECT_EQ(row["Gem"]["N"], "400");
    // The levels are stored in skill order with commas between them, so skill 0 at level 1 makes
    // the text begin with "1,".
    EXPECT_EQ(row["SkillLevel"]["S"].get<std::string>().substr(0, 2), "1,");

    // Into the battle: the slot shows the equipped skill and the thorns come out after 3 s + 12 s.
    screen->gameObject()->SetActive(false);
    game.Frames(1);
    Hub()->ShowStageDetailPopup();
    game.Frames(2);
    FindObjectOfType<StageDetailPopup>()->Button_Start->Click();
    // Waits for the battle scene first and for its skill slot second, because the slot is filled
    // only after the scene has become active.
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 2; }, 3));
    ASSERT_TRUE(game.StepUntil(
        [] {
            GameScene* scene = FindObjectOfType<GameScene>();
            return scene && scene->SkillUseSlot && scene->SkillUseSlot->transform().childCount() == 1;
        },
        5));
    GameScene* scene = FindObjectOfType<GameScene>();
    SkillSlot* slot = scene->SkillUseSlot->transform().GetChild(0)->gameObject()->GetComponent<SkillSlot>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->skillIndex, 0);
    // The clock is read when the slot is first seen, by which time part of the 3 s + 12 s may be
    // over. The lower bound is therefore 10 rather than 15, and the wait allows 20.
    double opened = game.now();
    ASSERT_TRUE(game.StepUntil([] { return FindGameObject("ElectricThorn(Clone)") != nullptr; }, 20))
        << "the equipped skill never acted";
    EXPECT_GT(game.now() - opened, 10.0);
}

TEST(SkillScreens, UpgradeFromThePopupSpendsFourMaterialsAndStopsAtTheTop) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    UserData* user = User();
    // A skill has as many levels as it has entries in `value0`, so the top follows the table.
    const int maxLevel = static_cast<int>(Tables().skillTable.dataArray[0].value0.size());
    user->skill_Level[1] = maxLevel - 1;
    // One copy of each part at the grade the last upgrade asks for, and one extra weapon.
    int grade = std::min(maxLevel, 6);
    user->artifact_Inventory.clear();
    for (int part = 0; part < 4; ++part)
        for (size_t a = 0; a < Tables().artifactTable.dataArray.size(); ++a)
            if (Tables().artifactTable.dataArray[a].part == part &&
                Tables().artifactTable.dataArray[a].grade == grade) {
                // Takes the first matching row of a part and stops there. The weapon is added
                // twice, so four parts give 4 + 1 = 5 materials.
                user->artifact_Inventory.push_back(static_cast<int>(a));
                if (part == 0) user->artifact_Inventory.push_back(static_cast<int>(a));
                break;
            }
    // Makes sure the table has a row of this grade for each of the four parts; the counts below
    // depend on it.
    ASSERT_EQ(user->artifact_Inventory.size(), 5u);

    SkillPopup::Open(1, false);
    game.Frames(2);
    SkillPopup* popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Shown(popup->Button_SkillLevelUp));
    popup->Button_SkillLevelUp->Click();
    game.Frames(2);
    SkillUpgradePopup* upgrade = FindObjectOfType<SkillUpgradePopup>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->upgradeCandidates.size(), 5u);
    // An empty place refuses the upgrade; auto-fill takes one per part.
    upgrade->Button_Upgrade->Click();
    // No frame is stepped in between: the refusal must show at once, with the level unchanged.
    EXPECT_EQ(user->skill_Level[1], maxLevel - 1);
    upgrade->Button_Auto->Click();
    // Four of the five candidates move into the places. The second weapon stays behind, as its
    // part is taken.
    EXPECT_EQ(upgrade->upgradeCandidates.size(), 1u);
    upgrade->Button_Upgrade->Click();
    game.Frames(5);
    EXPECT_EQ(user->skill_Level[1], maxLevel);
    EXPECT_EQ(user->artifact_Inventory.size(), 1u);
    // At the top the popup offers nothing more.
    EXPECT_FALSE(upgrade->Button_Upgrade->gameObject()->activeSelf());
    // One weapon is still in the inventory, but at the top level it is no longer a candidate.
    EXPECT_TRUE(upgrade->upgradeCandidates.empty());
    // Skill 0 is not owned and is written as "-1", which with its comma fills positions 0 to 2.
    // The level of skill 1 is thus the single digit at position 3.
    EXPECT_EQ(std::to_string(maxLevel), OwnRow()["SkillLevel"]["S"].get<std::string>().substr(3, 1));
}

TEST(SkillScreens, AUserLevelRowShowsTheSkillForInformationOnly) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    // At level 0 the popup would offer the purchase if it were opened from the character screen,
    // so its absence below is due to the information mode.
    User()->skill_Level[2] = 0;
    // The hook is a callable that has to be set elsewhere, so it is checked before the call on the
    // next line.
    ASSERT_TRUE(HubHooks::ShowSkillInfo);
    HubHooks::ShowSkillInfo(2);
    game.Frames(2);
    SkillPopup* popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowOnBook);
    EXPECT_TRUE(Shown(popup->Button_Confirm));
    for (auto* b :
         {&popup->Button_Purchase, &popup->Button_Using, &popup->Button_UnWear, &popup->Button_SkillLevelUp})
        EXPECT_FALSE(Shown(*b));
}

TEST(AwakeningScreens, AwakenFromTheHubThenResetForGems) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    UserData* user = User();
    user->userLevel = 6;
    user->gold = 1000;
    user->gem = 150;
    // With no awakening done, the next price is the first row of the price table and the popup's
    // count starts at 0.
    for (int& l : user->awakening_Level) l = 0;
    // The lifetime count is a separate figure from the popup's own. Awakening raises both by one;
    // the reset takes the popup's back to 0 and leaves the lifetime count as it is.
    int lifetime = user->totalAwakeningCount;
    const int price0 = Tables().awakeningPriceTable.dataArray[0].goldpriceamount;
    HubHooks::Run(HubHooks::MenuUnlockChecker);  // the new level opens the menus

    ClickNamed("Button_Awakening");  // the hub's menu
    game.Frames(2);
    AwakeningPopup* popup = FindObjectOfType<AwakeningPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->awakeningSlots.size(), Tables().awakeningTable.dataArray.size());
    EXPECT_EQ(popup->awakeningPrice, price0);
    // The popup's own awaken button (the hub's menu button has the same name).
    popup->Button_Awakening->GetComponent<Button>()->Click();
    game.Frames(3);
    EXPECT_EQ(user->gold, 1000 - price0);
    EXPECT_EQ(popup->totalAwakeningCount, 1);
    EXPECT_EQ(user->totalAwakeningCount, lifetime + 1);

    ClickNamed("Button_Reset");
    game.Frames(2);
    AwakeningResetPopup* reset = FindObjectOfType<AwakeningResetPopup>();
    ASSERT_NE(reset, nullptr);
    // The refund is 80 % of the gold spent, cut to a whole number: a price of 101 would give back
    // 80. The expected value uses the same float arithmetic, so rounding cannot make the two
    // differ.
    EXPECT_EQ(reset->refundGold, static_cast<int>(0.8f * static_cast<float>(price0)));
    double gold = user->gold;
    // Searched by path below the reset popup, so a button of the same name in another popup cannot
    // be picked.
    Transform* confirm = reset->transform().Find("Panel/Button_Confirm");
    ASSERT_NE(confirm, nullptr);
    confirm->gameObject()->GetComponent<Button>()->Click();
    game.Frames(3);
    // The reset costs 100 of the 150 gems.
    EXPECT_EQ(user->gem, 50);
    EXPECT_EQ(user->gold, gold + static_cast<int>(0.8f * static_cast<float>(price0)));
    EXPECT_EQ(popup->totalAwakeningCount, 0);
    EXPECT_EQ(user->totalAwakeningCount, lifetime + 1);
    game.Frames(5);
    EXPECT_EQ(OwnRow()["Gem"]["N"], "50");
}

// The skill popup's buttons, stars and description for each level, opened from the character screen or
// from a book. The shield's values are 20, 18, 16, 14, 12, 10 by level; at level L the popup names the
// value of L and, below the top, that of L + 1; a book names only the current level's (the first when
// the skill is not owned).
TEST(SkillScreens, ThePopupShowsWhatEachLevelAllowsAndTheValuesOfThatLevel) {
    GameHarness game;
    ASSERT_TRUE(LandedInHub(game));
    const int skill = 1;
    const SkillTableData& row = Tables().skillTable.dataArray[skill];
    const int top = static_cast<int>(row.value0.size());
    // The cases and the star count below are written for six levels, so a table of another length
    // stops the test here.
    ASSERT_EQ(top, 6);
    LocManager* loc = LocManager::Instance();
    const std::string description = loc->Translate("Skill/" + row.description);
    // A single Format call fills the joined text: the value of the current level goes in first,
    // that of the next level second.
    const std::string both = description + "\n\n" + loc->Translate("Skill/" + row.upgradedescription);
    // Levels count from 1 and the table from 0: v(1) is 20 and v(6) is 10. A level of 0 or -1 has
    // no entry, which is why those cases name v(1).
    auto v = [&](int level) { return row.value0[static_cast<size_t>(level - 1)]; };

    // Each button is one bit, so a case can name several in one number: Using | LevelUp is 4 + 16
    // = 20. The checks below test one bit at a time, so a button that should be hidden is checked
    // as well.
    enum Buttons { Confirm = 1, Purchase = 2, Using = 4, UnWear = 8, LevelUp = 16 };
    struct Case {
        int level;
        bool book;
        bool equipped;
        int buttons;
        std::string text;
    } cases[] = {
        {-1, false, false, Confirm, Format(description, v(1), "-")},
        {0, false, false, Purchase, Format(description, v(1), "-")},
        {1, false, false, Using | LevelUp, Format(both, v(1), v(2))},
        {top - 1, false, true, UnWear | LevelUp, Format(both, v(top - 1), v(top))},
        {top, false, false, Using, Format(description, v(top))},
        {top, false, true, UnWear, Format(description, v(top))},
        {-1, true, false, Confirm, Format(description, v(1))},
        {0, true, false, Confirm, Format(description, v(1))},
        {3, true, true, Confirm, Format(description, v(3))},
        {top, true, false, Confirm, Format(description, v(top))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.book ? ", from a book" : "") +
                     (c.equipped ? ", equipped" : ""));
        // The record is set before the popup opens, since the popup's buttons and text are
        // expected to match it.
        User()->skill_Level[skill] = c.level;
        // Skill 0 is equipped in both variants, so the unequipped case is tested with a list that
        // is not empty, and the equipped skill is not the first entry.
        User()->skill_Use = c.equipped ? std::vector<int>{0, skill} : std::vector<int>{0};
        ASSERT_NE(SkillPopup::Open(skill, c.book), nullptr);
        game.Frames(2);
        SkillPopup* popup = FindObjectOfType<SkillPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->Button_Confirm), (c.buttons & Confirm) != 0) << "confirm";
        EXPECT_EQ(Shown(popup->Button_Purchase), (c.buttons & Purchase) != 0) << "purchase";
        EXPECT_EQ(Shown(popup->Button_Using), (c.buttons & Using) != 0) << "equip";
        EXPECT_EQ(Shown(popup->Button_UnWear), (c.buttons & UnWear) != 0) << "unequip";
        EXPECT_EQ(Shown(popup->Button_SkillLevelUp), (c.buttons & LevelUp) != 0) << "upgrade";
        EXPECT_EQ(popup->Label_Description->text, c.text);
        int yellow = 0, stars = 0;
        for (Transform* star : popup->SkillGrade->transform().children()) {
            ++stars;
            // Yellow stars are recognised by the name a clone of the hub's prefab gets. The total
            // must be 6 at any level, with the yellow ones equal to the level: 3 gives three, and
            // both 0 and -1 give none.
            if (star->gameObject()->name == Hub()->StarYellowPrefab_Simple.name + "(Clone)") ++yellow;
        }
        EXPECT_EQ(stars, 6);
        EXPECT_EQ(yellow, std::max(c.level, 0));
        // Closed and confirmed gone before the next case, because the lookup by type could
        // otherwise find this popup again.
        popup->gameObject()->SetActive(false);
        game.Frames(1);
        ASSERT_EQ(FindObjectOfType<SkillPopup>(), nullptr);
    }
}
