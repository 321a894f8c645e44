/*
 * Plays the artifact, merge and book screens in a running game: a test reaches the hub, earns or
 * seeds a record in UserData, works the popups through their buttons or methods, and steps some
 * frames so that the screens catch up. The outcome is then checked in the record in memory, in the
 * slots and notices on screen, and in the row the server holds. The log is cleared just before an
 * action whose save is checked, because the wait for a save reads the log and would also accept
 * the lines of an earlier one.
 */
#include <gtest/gtest.h>

#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "common/ArtifactSlot.h"
#include "core/DesignData.h"
#include "core/OutgamePoolManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "hub/MainScene.h"
#include "hub/Temp_PlayerStats.h"
#include "platform/Platform.h"
#include "progression/ArtifactMergePopup.h"
#include "progression/ArtifactPopup.h"
#include "progression/BookArtifactPopup.h"
#include "progression/BookEntryPopup.h"
#include "progression/BookLevelUpPopup.h"
#include "progression/BookTipPopup.h"
#include "progression/CharacterPopup.h"
#include "progression/TipListSlot.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// The save of these fields, in this order, has been written by the server.
bool Saved(GameHarness& game, const std::string& fields) {
    // The two texts are looked for separately, so a completion line left from an earlier save
    // would count. Callers clear the log first. The fields are matched as one run of text, which
    // makes their order and the spaces between them part of the check.
    return game.StepUntil(
        [&] { return Log::Contains("Server Data Update Complete") && Log::Contains(fields); }, 2);
}

// Collects the active slots that are direct children of the parent, in child order, so an index
// into the result is a position on the screen. A null parent gives an empty list, and inactive
// slots are left out.
std::vector<ArtifactSlot*> SlotsUnder(const Ref<GameObject>& parent) {
    std::vector<ArtifactSlot*> out;
    if (parent)
        for (Transform* child : parent->transform().children())
            if (auto* s = child->gameObject()->GetComponent<ArtifactSlot>();
                s && child->gameObject()->activeSelf())
                out.push_back(s);
    return out;
}

// The frames let the popup fill its lists before a test reads them. Returns null when the hub has
// no such popup, so callers assert on the result before using it.
CharacterPopup* OpenCharacterScreen(GameHarness& game) {
    Hub()->ShowCharacterPopup();
    game.Frames(2);
    return Hub()->CharacterPopup ? Hub()->CharacterPopup->GetComponent<CharacterPopup>() : nullptr;
}

// Sets the record as the server holds it, as a grant of another screen would.
void Seed(GameHarness& game, const std::vector<int>& inventory, const std::vector<std::string>& extra = {}) {
    User()->artifact_Inventory = inventory;
    // Raises a negative book entry to 0 and leaves a registered one at 1. A row that occurs twice
    // in the inventory is simply visited twice, with no further effect.
    for (int a : inventory)
        User()->artifact_BookList[size_t(a)] = std::max(User()->artifact_BookList[size_t(a)], 0);
    // An update names the fields it sends, so values a test has set by hand in other fields must
    // be passed in `extra` to reach the server too.
    std::vector<std::string> fields{"artifact_Inventory", "artifact_BookList"};
    fields.insert(fields.end(), extra.begin(), extra.end());
    User()->UpdateServerData(fields);
    game.Frames(3);
}

}  // namespace

TEST(ProgressionScreens, AnArtifactWonInAStageIsEquippedOnTheCharacterScreen) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    game.Frames(1);
    // Stage 1 with its artifact picked up, cleared.
    Hub()->ShowStageDetailPopup();
    Hub()->StageStart();
    // The state is forced to cleared only once play has begun, so the stage is set up by then.
    ASSERT_TRUE(game.StepUntil(
        [] {
            GameManager* gm = FindObjectOfType<GameManager>();
            return gm && gm->curGameState() == GameState::Play;
        },
        10));
    // The count has to be in place before the state changes, since the clear is what turns it into
    // the one artifact found in the inventory below.
    FindObjectOfType<GameManager>()->artifactGetCount = 1;
    FindObjectOfType<GameManager>()->SetGameState(GameState::StageClear);
    ASSERT_TRUE(game.StepUntil(
        [] {
            GameScene* scene = FindObjectOfType<GameScene>();
            return scene && scene->StageClearPopup && scene->StageClearPopup->activeSelf();
        },
        8));
    // A size of exactly 1 also shows that the inventory held nothing before the stage. The row
    // that was won is not fixed by the test, so the later checks go through `won`.
    ASSERT_EQ(User()->artifact_Inventory.size(), 1u);
    const int won = User()->artifact_Inventory[0];
    FindObjectOfType<GameScene>()->GoLobby();
    ASSERT_TRUE(ReachHub(game));
    game.Frames(2);

    CharacterPopup* screen = OpenCharacterScreen(game);
    ASSERT_NE(screen, nullptr);
    auto inventory = SlotsUnder(screen->ArtifactInventoryList);
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory[0]->artifactIndex, won);
    EXPECT_TRUE(inventory[0]->Noti->activeSelf()) << "an empty part is improved";
    EXPECT_FALSE(screen->NoArtifact->activeSelf());
    EXPECT_NE(screen->Label_HeaderArtifact->text.find("(1/200)"), std::string::npos);
    // Kept for the end of the test, where taking the artifact off must bring back the same text.
    const std::string powerBefore = screen->Label_Power->text;

    inventory[0]->Button_Slot->Click();
    game.Frames(2);
    ArtifactPopup* popup = FindObjectOfType<ArtifactPopup>();
    ASSERT_NE(popup, nullptr);
    // The character screen hides its content while the artifact popup is open and shows it again
    // once the popup closes. Opened from an inventory slot, the popup offers to equip; opened from
    // an equipped slot further down, it offers the way back to the inventory.
    EXPECT_FALSE(screen->CharacterPopupObject->activeSelf());
    EXPECT_TRUE(popup->Button_SetUse->gameObject()->activeSelf());
    EXPECT_FALSE(popup->Button_SetInventory->gameObject()->activeSelf());
    Log::ClearLines();
    popup->Button_SetUse->Click();
    game.Frames(2);
    EXPECT_EQ(FindObjectOfType<ArtifactPopup>(), nullptr);
    EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
    // `artifact_Use` is indexed by part and holds the artifact row worn there, or -1 for an empty
    // place. The part of the won row therefore tells which entry must have changed.
    const int part = DesignData::Instance()->tables()->artifactTable.dataArray[size_t(won)].part;
    EXPECT_EQ(User()->artifact_Use[size_t(part)], won);
    EXPECT_TRUE(User()->artifact_Inventory.empty());
    EXPECT_TRUE(SlotsUnder(screen->ArtifactInventoryList).empty());
    ASSERT_EQ(SlotsUnder(screen->ArtifactUseList).size(), 1u);
    EXPECT_FALSE(screen->NoArtifact->activeSelf()) << "an equipped artifact is owned";
    // The hub's stats were recomputed with the artifact on.
    PlayerStats expected;
    // Computes the stats afresh from the same record and tables, so the hub's shared instance is
    // compared with an independent result. The label shows the attack damage cut to a whole
    // number: 12.7 would read 12.
    ASSERT_TRUE(expected.Compute(*User(), *DesignData::Instance()->tables()));
    EXPECT_EQ(Temp_PlayerStats::Instance()->calHp, expected.calHp);
    EXPECT_EQ(Temp_PlayerStats::Instance()->calAttackDamage, expected.calAttackDamage);
    EXPECT_EQ(screen->Label_Power->text, std::to_string(static_cast<long long>(expected.calAttackDamage)));
    ASSERT_TRUE(Saved(game, " artifact_Use artifact_Inventory"));
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["ArtifactInventory"]["S"], "");
    EXPECT_NE(row["ArtifactUse"]["S"].get<std::string>().find(std::to_string(won)), std::string::npos);

    // Unequip from the equipped slot, then close the screen: the slots go back to the pool.
    SlotsUnder(screen->ArtifactUseList)[0]->Button_Slot->Click();
    game.Frames(2);
    // Looked up again, because the popup used for equipping is closed and no longer found.
    popup = FindObjectOfType<ArtifactPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Button_SetInventory->gameObject()->activeSelf());
    popup->Button_SetInventory->Click();
    game.Frames(2);
    EXPECT_EQ(User()->artifact_Use[size_t(part)], -1);
    EXPECT_EQ(User()->artifact_Inventory, std::vector<int>{won});
    EXPECT_EQ(screen->Label_Power->text, powerBefore);
    // Deactivating the object is how the screen is closed here. The lists are checked one frame
    // later, when the slots have left them.
    screen->gameObject()->SetActive(false);
    game.Frames(1);
    EXPECT_TRUE(SlotsUnder(screen->ArtifactInventoryList).empty());
    EXPECT_FALSE(Hub()->SimpleTop->activeSelf());
}

TEST(ProgressionScreens, FourCopiesAreMergedAndTheCandidateSlotsKeepTheirSize) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    game.Frames(1);
    // Four grade 1 copies (rows 0, 1 and 2) and one of grade 2.
    Seed(game, {0, 1, 0, 8, 2});
    CharacterPopup* screen = OpenCharacterScreen(game);
    ASSERT_NE(screen, nullptr);
    screen->ShowArtifactMergePopup();
    game.Frames(2);
    ArtifactMergePopup* merge = FindObjectOfType<ArtifactMergePopup>();
    ASSERT_NE(merge, nullptr);
    EXPECT_FALSE(screen->CharacterPopupObject->activeSelf());
    // The notices are indexed from 0 while grades start at 1. Entry 0 is on because four copies of
    // grade 1 are there to merge; entry 1 is off because row 8 is alone in grade 2.
    EXPECT_TRUE(merge->Noti_Grade[0]->activeSelf());
    EXPECT_FALSE(merge->Noti_Grade[1]->activeSelf());
    ASSERT_EQ(SlotsUnder(merge->MaterialInventoryList).size(), 4u);

    // Choose one, drop it again in the same frame: the slot it had is reused as a candidate at full size.
    SlotsUnder(merge->MaterialInventoryList)[0]->Button_Slot->Click();
    // Few enough frames that the chosen slot is still in the middle of its animation when it is
    // clicked again below.
    game.Frames(3);
    ASSERT_EQ(SlotsUnder(merge->SelectedMaterial).size(), 1u);
    // With no other idle slot the material's own slot, still shrinking, is the first handed out again.
    OutgamePoolManager::Instance()->ArtifactSlotPool->poolingObjectQueue.clear();
    ArtifactSlot* shrinking = SlotsUnder(merge->SelectedMaterial)[0];
    shrinking->Button_Slot->Click();
    // Proves that the very same slot object was handed out again. Without this the scale check
    // below could pass on a fresh slot and show nothing.
    ASSERT_EQ(SlotsUnder(merge->MaterialInventoryList)[0], shrinking);
    // Long enough for a leftover shrink animation to act on the reused slot, which would leave its
    // scale below 1.
    game.Frames(30);
    for (ArtifactSlot* slot : SlotsUnder(merge->MaterialInventoryList))
        EXPECT_FLOAT_EQ(slot->transform().localScale().x, 1) << "no candidate left shrunk";

    // A fifth click once four are chosen is refused.
    merge->SetAutoMaterial();
    game.Frames(1);
    EXPECT_EQ(merge->selection.materials.size(), 4u);
    merge->AddToMergeMaterial(0);
    EXPECT_EQ(merge->selection.materials.size(), 4u);

    Log::ClearLines();
    // Both counters are read first and compared by difference. A merge adds one to the merge
    // count, but its result does not count as an artifact won.
    int mergesBefore = User()->totalArtifactMergeCount;
    int wonBefore = User()->totalArtifactGetCount;
    merge->MergeArtifact();
    game.Frames(1);
    // Five artifacts less the four materials, plus the result, makes 2.
    EXPECT_EQ(User()->artifact_Inventory.size(), 2u) << "8 stays, one result joins";
    EXPECT_EQ(User()->totalArtifactMergeCount, mergesBefore + 1);
    EXPECT_EQ(User()->totalArtifactGetCount, wonBefore);
    EXPECT_TRUE(merge->selection.materials.empty());
    ASSERT_TRUE(Saved(game, " artifact_Inventory totalArtifactMergeCount"));
    EXPECT_EQ(OwnRow()["TotalArtifactMergeCount"]["N"], std::to_string(mergesBefore + 1));

    // Closing gives the character screen back, redrawn from the new inventory.
    merge->gameObject()->SetActive(false);
    game.Frames(2);
    EXPECT_TRUE(screen->CharacterPopupObject->activeSelf());
    EXPECT_EQ(SlotsUnder(screen->ArtifactInventoryList).size(), 2u);
}

TEST(ProgressionScreens, TheArtifactAndTipBooksRegisterAndLevelUp) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    game.Frames(1);
    UserData* user = User();
    // Registering one artifact adds 1, which makes 2, fills the level and leaves the experience at
    // 0.
    user->artifactBookExp = 1;  // one short of level 2 in the shipped table
    // An entry of 0 is seen but not yet registered, which is what lights the notice; the click
    // turns it into 1.
    user->tip_BookList[4] = 0;
    Seed(game, {3}, {"artifactBookExp", "tip_BookList"});
    const int gems = user->gem;

    Hub()->ShowBookEntryPopup();
    game.Frames(2);
    BookEntryPopup* entry = Hub()->BookEntryPopup->GetComponent<BookEntryPopup>();
    EXPECT_TRUE(entry->Noti_Artifact->activeSelf());
    EXPECT_FALSE(entry->Noti_Skill->activeSelf());
    entry->ShowBookArtifactPopup();
    game.Frames(2);
    BookArtifactPopup* book = FindObjectOfType<BookArtifactPopup>();
    ASSERT_NE(book, nullptr);
    // Notices and pages are indexed by part. The book opens on page 0, so the armor page has to be
    // shown before its slot is used.
    EXPECT_TRUE(book->Noti_Part[1]->activeSelf()) << "row 3 is armor";
    EXPECT_FALSE(book->Noti_Part[0]->activeSelf());
    EXPECT_TRUE(book->Book_Part[0]->activeSelf());
    EXPECT_FALSE(book->Book_Part[1]->activeSelf());
    book->ShowPartBook(1);
    ArtifactSlot* slot = SlotsUnder(book->BookInventoryList_Part[1])[1];
    ASSERT_EQ(slot->artifactIndex, 3);
    EXPECT_TRUE(slot->Noti->activeSelf());

    Log::ClearLines();
    slot->Button_Slot->Click();
    game.Frames(2);
    EXPECT_EQ(user->artifact_BookList[3], 1);
    EXPECT_EQ(user->artifactBookLevel, 2);
    EXPECT_EQ(user->artifactBookExp, 0);
    // One registration pays 10 gems. The tip registered at the end pays 10 more, hence the 20
    // there.
    EXPECT_EQ(user->gem, gems + 10);
    EXPECT_FALSE(slot->Noti->activeSelf());
    EXPECT_FALSE(book->Noti_Part[1]->activeSelf()) << "the last one of the part";
    EXPECT_EQ(book->Label_BookLevel->text, "2");
    EXPECT_NE(FindObjectOfType<BookLevelUpPopup>(), nullptr);
    ASSERT_TRUE(Saved(game, " artifactBookLevel artifactBookExp artifact_BookList gem"));
    EXPECT_EQ(OwnRow()["ArtifactBookLevel"]["N"], "2");
    // A second click on the restored slot pays nothing.
    slot->Button_Slot->Click();
    EXPECT_EQ(user->gem, gems + 10);
    // The notice's close recomputes the power with the new book factor.
    float before = Temp_PlayerStats::Instance()->calAttackDamage;
    // The book level is already 2, yet the damage read just before does not have the new factor in
    // it. It must grow only through this close.
    FindObjectOfType<BookLevelUpPopup>()->gameObject()->SetActive(false);
    game.Frames(1);
    EXPECT_GT(Temp_PlayerStats::Instance()->calAttackDamage, before);
    book->gameObject()->SetActive(false);
    game.Frames(1);
    EXPECT_EQ(entry->Label_ArtifactBookLevel->text.find("2") != std::string::npos, true);

    // The tip book lists the seen tip first and registers it.
    entry->ShowBookTipPopup();
    game.Frames(2);
    BookTipPopup* tips = FindObjectOfType<BookTipPopup>();
    ASSERT_NE(tips, nullptr);
    auto* first =
        tips->BookInventoryList_Tip->transform().children()[0]->gameObject()->GetComponent<TipListSlot>();
    // Tip 4 stands at the top of the list although its index is not the lowest, since it is the
    // one seeded as seen.
    ASSERT_EQ(first->tipIndex, 4);
    EXPECT_TRUE(first->Noti->activeSelf());
    Log::ClearLines();
    first->SlotButton->Click();
    game.Frames(1);
    EXPECT_EQ(user->tip_BookList[4], 1);
    EXPECT_EQ(user->tipBookExp, 1);
    EXPECT_EQ(user->gem, gems + 20);
    ASSERT_TRUE(Saved(game, " tipBookLevel tipBookExp tip_BookList gem"));
}
