#include <gtest/gtest.h>

#include "core/UserData.h"
#include "engine/core/GameObject.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/NotiManager.h"
#include "tests/game/GameHarness.h"

using namespace engine;

namespace {

NotiManager* Noti() {
    return FindObjectOfType<NotiManager>();
}

bool ReachHub(GameHarness& game) {
    return game.StepUntil([&] { return game.engine().activeScene() == 1 && Noti(); }, 10);
}

// The dots follow a recheck one short delay later: never in the frame of the call, always by the next
// frame, and two calls within one frame both end on the latest snapshot.
TEST(NotiManager, TheDotsChangeAfterTheDelayFromTheLatestSnapshot) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    game.Frames(3);
    NotiManager* noti = Noti();
    UserData* user = UserData::Instance();
    ASSERT_TRUE(noti->SideMenuNoti && noti->BookNoti && noti->BookNoti_Artifact && noti->CharacterNoti &&
                noti->ArtifactMergeNoti && noti->QuestNoti && noti->ShelterNoti);
    ASSERT_FALSE(noti->BookNoti->activeSelf());

    // A book entry obtained and not registered.
    user->artifact_BookList[0] = 0;
    HubHooks::Rechecks();
    EXPECT_FALSE(noti->BookNoti->activeSelf()) << "unchanged in the frame of the call";
    game.Frames(1);
    EXPECT_TRUE(noti->BookNoti_Artifact->activeSelf());
    EXPECT_TRUE(noti->BookNoti->activeSelf());
    EXPECT_TRUE(noti->SideMenuNoti->activeSelf());

    // Two calls in one frame: four grade-1 copies, then none; both refreshes read the second snapshot.
    int refreshes = noti->refreshCount();
    user->userLevel = 2;
    user->artifact_Inventory = {0, 0, 0, 0};
    HubHooks::Rechecks();
    user->artifact_Inventory.clear();
    HubHooks::Rechecks();
    game.Frames(1);
    EXPECT_EQ(noti->refreshCount(), refreshes + 2);
    EXPECT_FALSE(noti->ArtifactMergeNoti->activeSelf());

    // The reverse order ends with the merge dot on, and with it the character dot.
    HubHooks::Rechecks();
    user->artifact_Inventory = {0, 0, 0, 0};
    HubHooks::Rechecks();
    game.Frames(1);
    EXPECT_TRUE(noti->ArtifactMergeNoti->activeSelf());
    EXPECT_TRUE(noti->CharacterNoti->activeSelf());
}

}  // namespace
