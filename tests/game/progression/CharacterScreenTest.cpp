/*
 * Drives the character screen through the running hub and checks what it shows against the user
 * data and the design tables. OpenForAPlayedPlayer writes a fixed player into the shared user
 * data, runs the menu checks and clicks the hub's menu button, so both tests start from the same
 * screen. The first test follows skills from the list through buying and unequipping. The second
 * checks that buttons don't cover one another, then opens the artifact, awakening, reset and stat
 * popups by touch. Each action is followed by a few frames before the result is read, and popups
 * are looked up after they open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ArtifactSlot.h"
#include "common/SkillSlot.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/UserData.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/ArtifactPopup.h"
#include "progression/AwakeningPopup.h"
#include "progression/AwakeningResetPopup.h"
#include "progression/CharacterInfoPopup.h"
#include "progression/CharacterPopup.h"
#include "progression/SkillListSlot.h"
#include "progression/SkillPopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// The first artifact row of this part and grade.
int ArtifactOf(int part, int grade) {
    const auto& rows = Tables().artifactTable.dataArray;
    for (size_t a = 0; a < rows.size(); ++a)
        if (rows[a].part == part && rows[a].grade == grade) return static_cast<int>(a);
    // ADD_FAILURE marks the test as failed without stopping it, and row 0 is returned so that the
    // caller still has a valid index to go on with.
    ADD_FAILURE() << "no artifact of part " << part << " and grade " << grade;
    return 0;
}
// The search covers the whole screen, so a name must be unique across both tabs. Two matches fail
// the test but still give the first one, and no match gives null.
Button* ButtonNamed(CharacterPopup& screen, const std::string& name) {
    std::vector<Button*> all;
    for (Button* b : screen.gameObject()->GetComponentsInChildren<Button>())
        if (b->gameObject()->name == name) all.push_back(b);
    EXPECT_EQ(all.size(), 1u) << name;
    return all.empty() ? nullptr : all[0];
}
// A touch, as the player's finger gives it, at the centre of a rectangle.
void Tap(GameHarness& game, RectTransform* rect) {
    Vec2 at = rect->GetWorldRect().Center();
    // The press and the release are fed in separate frames. Fed together, the release would
    // replace the press before any frame had seen the pointer down.
    Input::FeedPointer(at, true);
    game.Frames(1);
    Input::FeedPointer(at, false);
    game.Frames(2);
}
// Follows the order of the children, so comparing the result with a list checks the order on
// screen as well as the content. Children without a SkillListSlot are passed over.
std::vector<int> SkillsOfRows(const CharacterPopup& screen) {
    std::vector<int> out;
    for (Transform* child : screen.SkillInventoryList->transform().children())
        if (auto* row = child->gameObject()->GetComponent<SkillListSlot>()) out.push_back(row->skillIndex);
    return out;
}
// Gives null when the skill has no row, as for the locked skill 3. The test calls it again after
// each change rather than keeping a pointer from before a redraw.
SkillListSlot* RowOf(const CharacterPopup& screen, int skill) {
    for (Transform* child : screen.SkillInventoryList->transform().children())
        if (auto* row = child->gameObject()->GetComponent<SkillListSlot>(); row && row->skillIndex == skill)
            return row;
    return nullptr;
}
std::vector<SkillSlot*> UseSlots(const CharacterPopup& screen) {
    std::vector<SkillSlot*> out;
    for (Transform* child : screen.SkillUseList->transform().children())
        if (auto* slot = child->gameObject()->GetComponent<SkillSlot>()) out.push_back(slot);
    return out;
}
std::vector<int> Indices(const std::vector<SkillSlot*>& slots) {
    std::vector<int> out;
    for (SkillSlot* s : slots) out.push_back(s->skillIndex);
    return out;
}

// A player at user level 8 with skills at every state: 0 at level 2 (a grade 3 copy of each part is owned),
// 1 at the top, 2 unlocked and not bought, 3 locked, 4 at level 1 (grade 2 copies of three parts only);
// 1 and 0 equipped in that order; every part equipped.
CharacterPopup* OpenForAPlayedPlayer(GameHarness& game) {
    UserData* user = User();
    // The user data is written before the menu checks run and the screen opens, so both work from
    // this player.
    user->userLevel = 8;
    user->gem = 1000;
    // The position is the skill and the value its level: -1 stands for locked and 0 for unlocked
    // but not bought. Skill 3 is therefore the one that must stay out of the list.
    user->skill_Level = {2, 6, 0, -1, 1};
    user->skill_Use = {1, 0};
    user->artifact_Inventory.clear();
    // Four grade 3 copies, one of each part, then three grade 2 copies for parts 0 to 2. The
    // missing part 3 of grade 2 is what keeps skill 4 from being ready to upgrade.
    for (int part = 0; part < 4; ++part) user->artifact_Inventory.push_back(ArtifactOf(part, 3));
    for (int part = 0; part < 3; ++part) user->artifact_Inventory.push_back(ArtifactOf(part, 2));
    // The equipped artifacts are of grade 1, so they can't be mistaken for the grade 2 or 3 copies
    // that serve as upgrade materials.
    for (int part = 0; part < 4; ++part) user->artifact_Use[static_cast<size_t>(part)] = ArtifactOf(part, 1);
    HubHooks::Run(HubHooks::MenuUnlockChecker);
    game.Frames(1);
    Button* menu = FindGameObject("Button_Character")->GetComponent<Button>();
    menu->Click();
    game.Frames(2);
    return Hub()->CharacterPopup->GetComponent<CharacterPopup>();
}

}  // namespace

TEST(CharacterScreen, TheSkillTabShowsTheEquippedSkillsAndTheListAndOpensTheSkillPopup) {
    GameHarness game;
    ASSERT_TRUE(LandedPastTutorials(game, 10));
    CharacterPopup* screen = OpenForAPlayedPlayer(game);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    // The screen opens on the artifact tab, so the skill tab has to be clicked before its lists
    // are checked.
    EXPECT_TRUE(screen->ArtifactInventory->activeSelf());
    EXPECT_FALSE(screen->SkilInventory->activeSelf());
    ButtonNamed(*screen, "Button_SkillTab")->Click();
    game.Frames(2);
    EXPECT_FALSE(screen->ArtifactInventory->activeSelf());
    ASSERT_TRUE(screen->SkilInventory->activeSelf());

    // The equipped skills in the order equipped, then every unlocked skill with its marks.
    EXPECT_EQ(Indices(UseSlots(*screen)), (std::vector<int>{1, 0}));
    EXPECT_EQ(SkillsOfRows(*screen), (std::vector<int>{0, 1, 2, 4}));
    for (int skill : {0, 1, 2, 4}) {
        SCOPED_TRACE("skill " + std::to_string(skill));
        SkillListSlot* row = RowOf(*screen, skill);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Unlock->activeSelf(), skill == 2) << "unlock mark";
        // Skill 0 alone has a copy of all four parts at the grade it needs. Skill 4 has three of
        // four, skill 1 is already at the top and skill 2 isn't bought yet.
        EXPECT_EQ(row->Noti->activeSelf(), skill == 0) << "all four upgrade materials";
    }
    EXPECT_FALSE(screen->NoSkill->activeSelf());
    const std::string header = screen->Label_HeaderSkill->text;
    // Compares the last five characters only, so the wording before the count is free to change.
    // Four of the five levels are 0 or more, which gives (4/5). The text must have at least five
    // characters for substr to succeed.
    EXPECT_EQ(header.substr(header.size() - 5), "(4/5)");

    // A row opens the skill popup for buying; the bought skill's row loses its unlock mark.
    RowOf(*screen, 2)->SlotButton->Click();
    game.Frames(2);
    SkillPopup* popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->skillIndex, 2);
    EXPECT_FALSE(popup->isShowOnBook);
    // The screen's own panel is hidden while the skill popup is up, and it has to be back once the
    // purchase is done.
    EXPECT_FALSE(screen->CharacterPopupObject->activeSelf());
    ASSERT_TRUE(Shown(popup->Button_Purchase));
    popup->Button_Purchase->Click();
    game.Frames(3);
    // Buying moves the skill from level 0 to 1 and takes the price in its table row from the 1000
    // gems set at the start.
    EXPECT_EQ(User()->skill_Level[2], 1);
    EXPECT_EQ(User()->gem, 1000 - Tables().skillTable.dataArray[2].gemprice);
    EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
    ASSERT_NE(RowOf(*screen, 2), nullptr);
    EXPECT_FALSE(RowOf(*screen, 2)->Unlock->activeSelf());

    // An equipped slot opens its skill; unequipping redraws the slots.
    UseSlots(*screen)[0]->Button_Slot->Click();
    game.Frames(2);
    popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->skillIndex, 1);
    ASSERT_TRUE(Shown(popup->Button_UnWear));
    popup->Button_UnWear->Click();
    game.Frames(3);
    EXPECT_EQ(User()->skill_Use, (std::vector<int>{0}));
    EXPECT_EQ(Indices(UseSlots(*screen)), (std::vector<int>{0}));
    EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
}

TEST(CharacterScreen, EachDoorOpensItsPopupAndNoButtonLiesOverAnother) {
    GameHarness game;
    ASSERT_TRUE(LandedPastTutorials(game, 10));
    CharacterPopup* screen = OpenForAPlayedPlayer(game);
    ASSERT_NE(screen, nullptr);

    // With either tab open, no two buttons share a point (a button inside another is its own part).
    for (const char* tab : {"Button_ArtifactTab", "Button_SkillTab"}) {
        SCOPED_TRACE(tab);
        ButtonNamed(*screen, tab)->Click();
        game.Frames(2);
        std::vector<Button*> buttons;
        // Buttons of the closed tab are left out by activeInHierarchy, since they may share places
        // with those of the open one.
        for (Button* b : screen->gameObject()->GetComponentsInChildren<Button>())
            if (b->gameObject()->activeInHierarchy()) buttons.push_back(b);
        // Guards the pair check below, which would pass without comparing anything if the list
        // were empty.
        ASSERT_GT(buttons.size(), 10u);
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                Transform &a = buttons[i]->transform(), &b = buttons[j]->transform();
                if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
                Rect r = a.gameObject()->GetComponent<RectTransform>()->GetWorldRect();
                Rect s = b.gameObject()->GetComponent<RectTransform>()->GetWorldRect();
                // The comparisons are strict, so buttons that merely touch don't count as
                // overlapping. One spanning x 0 to 10 and another starting at x 10 give 10 < 10,
                // which is false.
                bool overlap = r.x < s.x + s.w && s.x < r.x + r.w && r.y < s.y + s.h && s.y < r.y + r.h;
                EXPECT_FALSE(overlap) << a.gameObject()->name << " and " << b.gameObject()->name;
            }
    }

    // A touch on each equipped part opens that artifact, the screen stays.
    for (Transform* child : screen->ArtifactUseList->transform().children()) {
        auto* slot = child->gameObject()->GetComponent<ArtifactSlot>();
        if (!slot || !child->gameObject()->activeSelf()) continue;
        SCOPED_TRACE("part of artifact " + std::to_string(slot->artifactIndex));
        // Tap feeds a position on the screen, whereas Click names its button directly, so this
        // also covers the way from the pointer to the slot.
        Tap(game, child->gameObject()->GetComponent<RectTransform>());
        ArtifactPopup* artifact = FindObjectOfType<ArtifactPopup>();
        ASSERT_NE(artifact, nullptr);
        EXPECT_EQ(artifact->artifactIndex, slot->artifactIndex);
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        artifact->gameObject()->SetActive(false);
        game.Frames(2);
        // Fatal, because the next touch needs the panel back on screen.
        ASSERT_TRUE(screen->CharacterPopupObject->activeSelf());
    }

    // The awakening door: the popup in the hub's popup layer, the panel back when it closes.
    Tap(game, ButtonNamed(*screen, "Button_Awakening")->GetComponent<RectTransform>());
    AwakeningPopup* awakening = FindObjectOfType<AwakeningPopup>();
    ASSERT_NE(awakening, nullptr);
    EXPECT_TRUE(awakening->transform().IsChildOf(&Hub()->Popup->transform()));
    EXPECT_FALSE(screen->CharacterPopupObject->activeSelf());
    EXPECT_FALSE(Hub()->SimpleTop->activeSelf()) << "the top bar would cover the popup's close button";
    // Closing is done by deactivating the popup. The panel and the top bar must come back from
    // that alone, within two frames.
    awakening->gameObject()->SetActive(false);
    game.Frames(2);
    EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
    EXPECT_TRUE(Hub()->SimpleTop->activeSelf());

    // The reset door opens the reset popup alone; the panel stays.
    Tap(game, ButtonNamed(*screen, "Button_AwakeningReset")->GetComponent<RectTransform>());
    AwakeningResetPopup* reset = FindObjectOfType<AwakeningResetPopup>();
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->ParentPopup);
    EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
    // Closed before the next door is touched, so that the reset popup can't stand in the way of
    // the stat list's button.
    reset->gameObject()->SetActive(false);
    game.Frames(2);

    // The stat list.
    Tap(game, ButtonNamed(*screen, "Button_Info")->GetComponent<RectTransform>());
    ASSERT_NE(FindObjectOfType<CharacterInfoPopup>(), nullptr);
    EXPECT_FALSE(screen->CharacterPopupObject->activeSelf());
}
