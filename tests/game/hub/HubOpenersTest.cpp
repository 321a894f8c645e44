// The hub's doors to popups that have no button of their own on the hub's screen: the support popup from
// the settings, the chest explanation from the shop's chest rows, and the developer's guest-delete
// button, which only a developer's device shows.
#include <gtest/gtest.h>

#include "core/BackButtonManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "hub/CsPopup.h"
#include "hub/MainScene.h"
#include "services/BackEndManager.h"
#include "services/screens/ArtifactChestInfoPopup.h"
#include "services/screens/ArtifactChestSlot.h"
#include "services/screens/ShopPopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

void Back(GameHarness& game) {
    Input::FeedKey("Escape", true);
    game.Frames(1);
    Input::FeedKey("Escape", false);
    game.Frames(1);
}

}  // namespace

TEST(HubOpeners, TheSettingsOpenTheSupportPopupAndTheBackKeyClosesIt) {
    GameHarness game;
    ASSERT_TRUE(InHubPastTutorials(game));
    Hub()->ShowSettingsPopup();
    game.Frames(1);
    GameObject* support = FindGameObject("Button_Cs");
    ASSERT_NE(support, nullptr);
    support->GetComponent<Button>()->Click();
    game.Frames(1);
    ASSERT_NE(FindObjectOfType<CsPopup>(), nullptr);
    // The newest popup goes first: the support popup, then the settings.
    Back(game);
    EXPECT_EQ(FindObjectOfType<CsPopup>(), nullptr);
    EXPECT_NE(FindGameObject("Button_Cs"), nullptr);
}

TEST(HubOpeners, AChestRowsPictureOpensTheChestExplanation) {
    GameHarness game;
    ASSERT_TRUE(InHubPastTutorials(game));
    Hub()->ShowShopPopup();
    game.Frames(2);
    ShopPopup* shop = FindObjectOfType<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    ASSERT_GT(shop->ArtifactChest->transform().childCount(), 0);
    for (Transform* row : shop->ArtifactChest->transform().children()) {
        auto* chest = row->gameObject()->GetComponent<ArtifactChestSlot>();
        ASSERT_NE(chest, nullptr);
        Button* picture = chest->Image_Icon->gameObject()->GetComponent<Button>();
        ASSERT_NE(picture, nullptr) << "the chest's picture takes no click";
        picture->Click();
        game.Frames(1);
        ArtifactChestInfoPopup* info = FindObjectOfType<ArtifactChestInfoPopup>();
        ASSERT_NE(info, nullptr);
        Back(game);
        EXPECT_EQ(FindObjectOfType<ArtifactChestInfoPopup>(), nullptr);
        EXPECT_TRUE(Hub()->ShopPopup->activeSelf()) << "the shop stays under it";
    }
}

TEST(HubOpeners, TheGuestDeleteButtonShowsOnADevelopersDeviceOnly) {
    GameHarness game;
    ASSERT_TRUE(InHubPastTutorials(game));
    GameObject* button = FindGameObject("Button_DeleteGuestAccount");
    EXPECT_EQ(button, nullptr) << "shown on a player's device";

    // On a developer's device the hub, opened again, shows it and it forgets the guest sign-in.
    BackEndManager::Instance()->isDeveloperMode = true;
    game.engine().LoadSceneNow(1);
    game.Frames(2);
    button = FindGameObject("Button_DeleteGuestAccount");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->Click();
    EXPECT_TRUE(Log::Contains("게스트 계정을 지워버렸습니다."));
}
