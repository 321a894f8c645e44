/*
 * Checks how newly gained artifacts are presented after a merge, an investment claim and a
 * ten-artifact chest. Each test prepares the book list and the inventory, lets the game grant
 * artifacts, then takes the inventory as the record of what was drawn and compares the reward
 * frame's slots with it. As the results vary, the merge and investment tests repeat until the
 * wanted cases have turned up, within a fixed number of rounds. In the book list -1 means never
 * obtained, and the New mark is expected from that state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ArtifactSlot.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "hub/MainScene.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"
#include "progression/ArtifactMergePopup.h"
#include "progression/CharacterPopup.h"
#include "progression/InvestPopup.h"
#include "services/screens/PurchaseConfirmPopup.h"
#include "services/screens/ShopPopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// The artifact number is its row in the table and isn't checked against the range, so callers pass
// only rows they found or artifacts taken from the inventory.
int GradeOf(int artifact) {
    return Tables().artifactTable.dataArray[static_cast<size_t>(artifact)].grade;
}
// Looks at direct children only and keeps their order, which lets the tests compare slot j with
// the j-th artifact drawn.
std::vector<ArtifactSlot*> SlotsUnder(const Ref<GameObject>& parent) {
    std::vector<ArtifactSlot*> out;
    for (Transform* child : parent->transform().children())
        if (auto* s = child->gameObject()->GetComponent<ArtifactSlot>()) out.push_back(s);
    return out;
}
Rect WorldRect(GameObject* go) {
    return go->GetComponent<RectTransform>()->GetWorldRect();
}
// Shared edges count as inside, and Overlap below doesn't count them as overlapping, so entries
// may sit flush with the card and with one another.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
bool Overlap(const Rect& r, const Rect& s) {
    return r.x < s.x + s.w && s.x < r.x + r.w && r.y < s.y + s.h && s.y < r.y + r.h;
}
// Every entry lies inside the frame's card, above its button, and apart from the others.
void ExpectLaidOutInside(GameObject* frame, const std::vector<ArtifactSlot*>& slots) {
    Transform* card = frame->transform().Find("Panel");
    // A failed ASSERT in here leaves only this helper; the test that called it goes on, already
    // marked as failed.
    ASSERT_NE(card, nullptr);
    Transform* ok = card->Find("Button_Close");
    ASSERT_NE(ok, nullptr);
    Rect box = WorldRect(card->gameObject()), button = WorldRect(ok->gameObject());
    for (size_t i = 0; i < slots.size(); ++i) {
        Rect r = WorldRect(slots[i]->gameObject());
        EXPECT_TRUE(Inside(r, box)) << "entry " << i << " outside the frame";
        // y grows downwards, so an entry at y 100 with height 80 passes when the button starts at
        // y 180 or lower on the screen.
        EXPECT_LE(r.y + r.h, button.y) << "entry " << i << " under the button";
        for (size_t j = i + 1; j < slots.size(); ++j)
            EXPECT_FALSE(Overlap(r, WorldRect(slots[j]->gameObject()))) << "entries " << i << " and " << j;
    }
}

}  // namespace

// A merge result is shown in the artifact slot with its marks: Shining above grade 3, New when the kind
// had never been obtained; the title says whether the grade rose.
TEST(GrantedArtifacts, AMergeResultShowsItsSlotWithTheShiningAndNewMarks) {
    GameHarness game;
    ASSERT_TRUE(InHubPastTutorials(game));
    // The loop stops at the first grade 3 row. The -1 stays only if the table has none, which the
    // ASSERT below catches.
    int material = -1;
    for (size_t a = 0; a < Tables().artifactTable.dataArray.size() && material < 0; ++a)
        if (GradeOf(static_cast<int>(a)) == 3) material = static_cast<int>(a);
    ASSERT_GE(material, 0);
    Hub()->ShowCharacterPopup();
    game.Frames(2);
    CharacterPopup* screen = Hub()->CharacterPopup->GetComponent<CharacterPopup>();

    // One merge can't show all the cases, so rounds go on until a raised, a same-grade and an
    // already known result have each been seen, or 16 rounds have passed.
    bool seenRaised = false, seenSame = false, seenKnown = false;
    for (int round = 0; round < 16 && !(seenRaised && seenSame && seenKnown); ++round) {
        // Never obtained, every kind but the material; from the fifth round on every kind is known.
        bool known = round >= 4;
        for (int& entry : User()->artifact_BookList) entry = known ? 1 : -1;
        // The material itself is always known because the player holds it, so a merge that gives
        // the same kind back must not be marked New.
        User()->artifact_BookList[static_cast<size_t>(material)] = 1;
        User()->artifact_Inventory.assign(4, material);
        // Copied before the merge, which changes the book list. Read afterwards, it could no
        // longer tell whether the result was new.
        std::vector<int> bookBefore = User()->artifact_BookList;
        screen->ShowArtifactMergePopup();
        game.Frames(2);
        ArtifactMergePopup* merge = FindObjectOfType<ArtifactMergePopup>();
        ASSERT_NE(merge, nullptr);
        merge->ArtifactMergePopupDataUpdate(3);
        merge->SetAutoMaterial();
        merge->MergeArtifact();
        game.Frames(2);
        // The merge uses up all four copies and leaves one artifact, so entry 0 is the result
        // whether or not the grade rose.
        ASSERT_EQ(User()->artifact_Inventory.size(), 1u);
        const int result = User()->artifact_Inventory[0];
        const bool raised = GradeOf(result) > 3;
        const bool first = bookBefore[static_cast<size_t>(result)] == -1;
        SCOPED_TRACE("round " + std::to_string(round) + ": artifact " + std::to_string(result));

        RewardFrame_Small* frame = FindObjectOfType<RewardFrame_Small>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Label_Name->text, T(raised ? "phrase_merge_success" : "phrase_merge_fail"));
        std::vector<ArtifactSlot*> slots = SlotsUnder(frame->RewardSlot);
        ASSERT_EQ(slots.size(), 1u) << "the result in an artifact slot";
        EXPECT_EQ(slots[0]->artifactIndex, result);
        EXPECT_EQ(slots[0]->Shining->activeSelf(), raised);
        EXPECT_EQ(slots[0]->New->activeSelf(), first);
        // A first copy moves its book entry from -1 to 0, while a kind already at 1 stays at 1.
        EXPECT_EQ(User()->artifact_BookList[static_cast<size_t>(result)], first ? 0 : 1);
        // The frame gets 20 more frames before its rectangles are measured, so that positions are
        // read once it has had time to settle.
        game.Frames(20);
        ExpectLaidOutInside(frame->gameObject(), slots);
        (raised ? seenRaised : seenSame) = true;
        if (!first) seenKnown = true;
        // Both popups are hidden before the next round, which looks them up again by type and
        // should meet the ones it opened itself.
        frame->gameObject()->SetActive(false);
        merge->gameObject()->SetActive(false);
        game.Frames(2);
    }
    EXPECT_TRUE(seenRaised && seenSame && seenKnown) << "a raised, a same-grade and a known result";
}

// An investment's artifacts, doubled: each in its artifact slot with the same marks, New on the first copy
// of a kind only (a claim that draws one kind twice marks the first).
TEST(GrantedArtifacts, AnInvestmentsArtifactsShowTheirMarks) {
    GameHarness game;
    ASSERT_TRUE(InHubPastTutorials(game));
    InvestPopup* invest = Hub()->InvestPopup->GetComponent<InvestPopup>();
    ASSERT_NE(invest, nullptr);
    int row = -1;
    const auto& rows = DesignData::Instance()->investTable->dataArray;
    // There is no break, so the last row that rewards artifacts is the one used.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rewardtype == "Artifact") row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    // Claims until one draws the same kind twice.
    bool seenTwice = false;
    for (int round = 0; round < 80 && !seenTwice; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Every kind is made unknown again in each round, so a missing New mark can only be due to
        // an earlier copy in the same claim.
        for (int& entry : User()->artifact_BookList) entry = -1;
        User()->artifact_Inventory.clear();
        invest->ClaimNormal(row, true);
        game.Frames(2);
        const std::vector<int> drawn = User()->artifact_Inventory;
        // The true passed to ClaimNormal doubles the reward: a row with an amount of 1 must add
        // two artifacts.
        ASSERT_EQ(drawn.size(), static_cast<size_t>(2 * rows[static_cast<size_t>(row)].rewardamount));
        // Only a claim of exactly two artifacts can end the loop, so the chosen row needs an
        // amount of 1 for the test to pass.
        seenTwice = drawn.size() == 2 && drawn[0] == drawn[1];
        RewardFrame_Small* frame = FindObjectOfType<RewardFrame_Small>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Label_Name->text, T("phrase_investcomplete_artifact"));
        std::vector<ArtifactSlot*> slots = SlotsUnder(frame->RewardSlot);
        ASSERT_EQ(slots.size(), drawn.size());
        for (size_t j = 0; j < slots.size(); ++j) {
            EXPECT_EQ(slots[j]->artifactIndex, drawn[j]);
            // Searches only the draws before j; getting the end of that range back means the kind
            // is new. For {5, 9, 5}, j = 2 searches {5, 9} and finds 5, so it isn't first, while j
            // = 0 searches nothing and is.
            bool first = std::find(drawn.begin(), drawn.begin() + static_cast<long>(j), drawn[j]) ==
                         drawn.begin() + static_cast<long>(j);
            EXPECT_EQ(slots[j]->New->activeSelf(), first) << "draw " << j;
            EXPECT_EQ(slots[j]->Shining->activeSelf(), GradeOf(drawn[j]) > 3) << "draw " << j;
        }
        frame->gameObject()->SetActive(false);
        User()->investLastTime.assign(User()->investLastTime.size(), "");
        game.Frames(2);
    }
    EXPECT_TRUE(seenTwice) << "no claim drew one kind twice";
}

// The 10-chest's reveal: ten artifact slots, every one inside the frame under its title, each new kind
// marked New on its first copy only, the high grades Shining.
TEST(GrantedArtifacts, TheTenChestRevealLaysOutTenSlotsInsideItsTitledFrame) {
    GameHarness game;
    ASSERT_TRUE(InHubPastTutorials(game));
    // With every kind unknown and the inventory empty, the inventory afterwards holds exactly the
    // ten draws, and each kind's first copy must be marked.
    for (int& entry : User()->artifact_BookList) entry = -1;
    User()->artifact_Inventory.clear();
    User()->gem = 300;
    Hub()->ShowShopPopup();
    game.Frames(2);
    ShopPopup* shop = Hub()->ShopPopup->GetComponent<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    shop->PurchaseArtifactChest(1);  // ten artifacts for 300 gems
    game.Frames(1);
    // Nothing is granted until the purchase is confirmed, so the popup has to be found and its
    // button clicked first.
    PurchaseConfirmPopup* confirm = FindObjectOfType<PurchaseConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    confirm->Button_Purchase->Click();
    game.Frames(1);
    ASSERT_EQ(User()->artifact_Inventory.size(), 10u);
    const std::vector<int> drawn = User()->artifact_Inventory;

    RewardFrame* frame = FindObjectOfType<RewardFrame>();
    ASSERT_NE(frame, nullptr);
    // The slots are added over time, so the test steps until all ten are there and then gives them
    // 30 more frames before measuring. Checked too early, the loop below would cover only some of
    // the draws.
    ASSERT_TRUE(game.StepUntil([&] { return SlotsUnder(frame->RewardSlot).size() == 10; }, 3));
    game.Frames(30);
    // Without this, a missing text would let an empty title pass the comparison below.
    ASSERT_FALSE(T("phrase_purchasecomplete").empty());
    EXPECT_EQ(frame->Label_Name->text, T("phrase_purchasecomplete"));
    EXPECT_TRUE(frame->Label_Name->gameObject()->activeInHierarchy());
    std::vector<ArtifactSlot*> slots = SlotsUnder(frame->RewardSlot);
    for (size_t j = 0; j < slots.size(); ++j) {
        SCOPED_TRACE("draw " + std::to_string(j));
        EXPECT_EQ(slots[j]->artifactIndex, drawn[j]);
        bool first = std::find(drawn.begin(), drawn.begin() + static_cast<long>(j), drawn[j]) ==
                     drawn.begin() + static_cast<long>(j);
        EXPECT_EQ(slots[j]->New->activeSelf(), first);
        // The same rule as the grade above 3 in the other tests, since grades are whole numbers.
        EXPECT_EQ(slots[j]->Shining->activeSelf(), GradeOf(drawn[j]) >= 4);
    }
    ExpectLaidOutInside(frame->gameObject(), slots);
}
