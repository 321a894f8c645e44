// The camp's investment, shelter and achievement screens in the running hub: opened from their buildings,
// claims saved in the player's row, the rewarded-ad path of a doubled investment, the shelter's flip cut
// short by the back key and the automatic mode stopped in its pause.
#include <gtest/gtest.h>

#include <chrono>

#include "common/EmotionBalloon.h"
#include "common/RewardSlot.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/ResourceManager.h"
#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"
#include "platform/RewardedAd.h"
#include "progression/AchievementList.h"
#include "progression/AchievementPopup.h"
#include "progression/CardSlot.h"
#include "progression/InvestPopup.h"
#include "progression/InvestSlot.h"
#include "progression/ShelterInfoPopup.h"
#include "progression/ShelterPopup.h"
#include "rules/AchievementRule.h"
#include "rules/ShelterRule.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// The device clock of the hub, fixed for the test and restored however it ends.
struct FixedClock {
    static inline MainScene::Clock::time_point now;
    FixedClock() {
        now = *StoredTimeText::ToTimePoint("06/15/2026 PM 02:00:00");
        MainScene::clock = [] { return now; };
    }
    ~FixedClock() {
        MainScene::clock = [] { return MainScene::Clock::now(); };
    }
};

struct HubRun {
    FixedClock clock;
    GameHarness game;
    HubRun() {
        AdsManager::ResetFlags();
        EXPECT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1 && Hub(); }, 10));
        GameHarness::SkipTutorials();
        game.Frames(2);
        // The camp's three buildings open from user level 8 on.
        User()->userLevel = 8;
        HubHooks::Run(HubHooks::MenuUnlockChecker);
        HubHooks::Run(HubHooks::InvestDataUpdate);
    }
    InvestSlot* Slot(int row) {
        GameObject* o = Hub()->_InvestSlot.at(static_cast<size_t>(row)).Get();
        return o ? o->GetComponent<InvestSlot>() : nullptr;
    }
    AchievementList* Achievement(int row) {
        GameObject* o = Hub()->_AchievementSlot.at(static_cast<size_t>(row)).Get();
        return o ? o->GetComponent<AchievementList>() : nullptr;
    }
    static void Click(GameObject* o) {
        ASSERT_NE(o, nullptr);
        o->GetComponent<Button>()->Click();
    }
};

TEST(InvestScreen, TheCampfireOpensItAndAClaimIsInTheSavedRow) {
    HubRun run;
    MainScene* hub = Hub();
    UserData* user = User();
    ASSERT_EQ(hub->_InvestSlot.size(), DesignData::Instance()->investTable->dataArray.size());
    HubRun::Click(hub->Button_Invest.Get());
    ASSERT_TRUE(hub->InvestPopup->activeSelf());
    EXPECT_TRUE(hub->SimpleTop->activeSelf());

    // Never claimed: ready at once with a full gauge.
    InvestSlot* gold = run.Slot(0);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->ClaimStatus->activeSelf());
    EXPECT_FALSE(gold->CooltimeStatus->activeSelf());
    double before = user->gold;
    int investGold = DesignData::Instance()
                         ->userLevelTable->dataArray[static_cast<size_t>(user->userLevel - 1)]
                         .investgold;
    EXPECT_EQ(gold->Label_ClaimAmount->text, "x" + std::to_string(investGold));
    // Each row shows its reward's picture, "ResIcon/" + its icon name, on both claims.
    for (size_t i = 0; i < hub->_InvestSlot.size(); ++i) {
        InvestSlot* row = run.Slot(static_cast<int>(i));
        const std::string& icon = DesignData::Instance()->investTable->dataArray[i].iconname;
        engine::SpritePtr picture = ResourceManager::Load("ResIcon/" + icon);
        ASSERT_NE(picture, nullptr) << icon;
        EXPECT_NE(picture, ResourceManager::Placeholder()) << icon;
        EXPECT_EQ(row->Image_ClaimResIcon->sprite, picture) << icon;
        EXPECT_EQ(row->Image_AdsClaimResIcon->sprite, picture) << icon;
    }
    gold->Button_NormalClaim->Click();
    EXPECT_DOUBLE_EQ(user->gold, before + investGold);
    EXPECT_EQ(user->totalInvestCount, 1);
    EXPECT_EQ(user->investLastTime[0], StoredTimeText::Format(FixedClock::now));
    run.game.Frames(5);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["TotalInvestCount"]["N"], "1");
    EXPECT_NE(row["InvestLastTime"].dump().find(StoredTimeText::Format(FixedClock::now)), std::string::npos)
        << row["InvestLastTime"].dump();

    // The rebuilt row waits; an hour later (the hub's once-a-second refresh) it is ready again.
    gold = run.Slot(0);
    run.game.Frames(1);
    EXPECT_TRUE(gold->CooltimeStatus->activeSelf());
    EXPECT_EQ(gold->Label_RequiredTime->text, "01:00:00");
    FixedClock::now += std::chrono::minutes(60);
    run.game.StepUntil([&] { return gold->ClaimStatus->activeSelf(); }, 1.5);
    EXPECT_TRUE(gold->ClaimStatus->activeSelf());

    // The back key closes the claim's reward notice, the newest popup, then the screen, and the compact
    // top bar goes.
    ASSERT_NE(FindGameObject("RewardFrame_Small(Clone)"), nullptr);
    for (int press = 0; press < 2; ++press) {
        Input::FeedKey("Escape", true);
        run.game.Frames(1);
        Input::FeedKey("Escape", false);
        run.game.Frames(1);
        EXPECT_EQ(FindGameObject("RewardFrame_Small(Clone)"), nullptr);
        EXPECT_EQ(hub->InvestPopup->activeSelf(), press == 0);
    }
    EXPECT_FALSE(hub->SimpleTop->activeSelf());
}

// A claim time that does not read (a damaged row, a clock beyond the years the game reads) never makes
// the row claimable at once: the row waits its full time from now, and that stamp is saved.
TEST(InvestScreen, AnUnreadableClaimTimeWaitsFromNow) {
    HubRun run;
    User()->investLastTime[0] = "06/15/2300 PM 02:00:00";
    Hub()->ShowInvestPopup();
    run.game.StepUntil([] { return false; }, 1.2);
    InvestSlot* slot = run.Slot(0);
    EXPECT_FALSE(slot->ClaimStatus->activeSelf());
    EXPECT_TRUE(slot->CooltimeStatus->activeSelf());
    EXPECT_EQ(User()->investLastTime[0], StoredTimeText::Format(FixedClock::now));
    run.game.Frames(5);
    EXPECT_NE(OwnRow()["InvestLastTime"].dump().find(StoredTimeText::Format(FixedClock::now)),
              std::string::npos)
        << OwnRow()["InvestLastTime"].dump();
}

TEST(InvestScreen, TheAdPathPaysDoubleOnceForTheAdOfThisPressAndCountsTheAd) {
    HubRun run;
    MainScene* hub = Hub();
    UserData* user = User();
    const auto& rows = DesignData::Instance()->investTable->dataArray;
    int gemRow = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rewardtype == "Gem") gemRow = static_cast<int>(i);
    ASSERT_GE(gemRow, 0);
    int reward = rows[static_cast<size_t>(gemRow)].rewardamount;
    hub->ShowInvestPopup();
    InvestSlot* slot = run.Slot(gemRow);
    // The ad button stays under its cover until an ad has loaded.
    EXPECT_TRUE(slot->Button_AdsLoading->gameObject()->activeSelf());
    ASSERT_TRUE(run.game.StepUntil([] { return AdsManager::isAdsLoaded; }, 10));
    run.game.Frames(1);
    EXPECT_FALSE(slot->Button_AdsLoading->gameObject()->activeSelf());

    // A completion left from an earlier ad pays nothing; opening the offer counts nothing.
    AdsManager::isWatchingComplete = true;
    int gems = user->gem, ads = user->totalAdsCount;
    slot->Button_AdsClaim->Click();
    auto* offer = FindObjectOfType<AdsConfirmPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->isGameSceneScene);
    EXPECT_EQ(user->totalAdsCount, ads);
    // The offer shows what the ad pays: the gem picture and the doubled amount as its count.
    ASSERT_GT(offer->RewardFrame->transform().childCount(), 0);
    auto* offered = offer->RewardFrame->transform()
                        .GetChild(offer->RewardFrame->transform().childCount() - 1)
                        ->gameObject()
                        ->GetComponent<RewardSlot>();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->Image_Gem->activeSelf());
    for (const Ref<GameObject>* other :
         {&offered->Image_Gold, &offered->Image_ActionPoint, &offered->Image_Artifact})
        EXPECT_FALSE((*other)->activeSelf());
    EXPECT_EQ(offered->Label_Count->text, std::to_string(2 * reward));
    EXPECT_EQ(offered->Label_Name->text, "");
    offer->Button_AdsWatch->Click();
    EXPECT_TRUE(AdsManager::isWatchingStatus);
    EXPECT_FALSE(AdsManager::isWatchingComplete);
    ASSERT_TRUE(run.game.StepUntil([&] { return user->gem != gems; }, 10));
    EXPECT_EQ(user->gem, gems + 2 * reward);
    EXPECT_EQ(LastEvent("ReportGemGet", "GemGet"), 2 * reward);
    EXPECT_EQ(user->totalAdsCount, ads + 1);
    EXPECT_FALSE(AdsManager::isWatchingComplete);

    // The offer restored the screen's decoration when it closed.
    auto* invest = hub->InvestPopup->GetComponent<InvestPopup>();
    EXPECT_TRUE(invest->Decoration->activeSelf());
    run.game.Frames(5);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["Gem"]["N"], std::to_string(gems + 2 * reward));
    EXPECT_EQ(row["TotalAdsCount"]["N"], std::to_string(ads + 1));
}

TEST(InvestScreen, FullActionPointsAreRefusedBeforeAnyAdIsOffered) {
    HubRun run;
    MainScene* hub = Hub();
    UserData* user = User();
    const auto& rows = DesignData::Instance()->investTable->dataArray;
    int apRow = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rewardtype == "ActionPoint") apRow = static_cast<int>(i);
    ASSERT_GE(apRow, 0);
    hub->ShowInvestPopup();
    user->actionPoint = 30;
    auto* invest = hub->InvestPopup->GetComponent<InvestPopup>();
    invest->ClaimAds(apRow);
    EXPECT_EQ(FindObjectOfType<AdsConfirmPopup>(), nullptr);
    EXPECT_FALSE(AdsManager::isWatchingStatus);
    invest->ClaimNormal(apRow, false);
    EXPECT_EQ(user->actionPoint, 30);
    EXPECT_EQ(user->totalInvestCount, 0);
    // Below the maximum the points may pass it.
    user->actionPoint = 29;
    invest->ClaimNormal(apRow, false);
    EXPECT_EQ(user->actionPoint, 29 + rows[static_cast<size_t>(apRow)].rewardamount);
}

ShelterPopup* OpenShelter(HubRun& run, double gold) {
    User()->gold = gold;
    HubRun::Click(Hub()->Button_Shelter.Get());
    run.game.Frames(1);
    return Hub()->ShelterPopup->GetComponent<ShelterPopup>();
}

TEST(ShelterScreen, AFlipPaysTheBetAndSettlesTheWinIntoTheSavedRow) {
    HubRun run;
    ShelterPopup* shelter = OpenShelter(run, 10000);
    ASSERT_NE(shelter, nullptr);
    int base = ShelterRule::BaseBet(*User(), *DesignData::Instance()->tables());
    EXPECT_EQ(shelter->shelterBet, base);
    shelter->Button_BetUp->Click();
    EXPECT_EQ(shelter->shelterBet, 2 * base);
    shelter->Button_Flip->Click();
    EXPECT_DOUBLE_EQ(User()->gold, 10000 - 2 * base);
    EXPECT_FALSE(shelter->Button_Flip->interactable);
    ASSERT_TRUE(run.game.StepUntil([&] { return shelter->Button_Flip->interactable; }, 4));
    ShelterRule::Payout pay = ShelterRule::Evaluate(shelter->resultCardIndex, 2 * base);
    EXPECT_DOUBLE_EQ(User()->gold, 10000 - 2 * base + pay.win);
    for (auto& card : shelter->PlayCardObject) EXPECT_TRUE(card.Get() && card->IsFlipped());
    run.game.Frames(5);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["TotalSpinCount"]["N"], "1");
    EXPECT_EQ(row["Gold"].dump().find(std::to_string(static_cast<int>(10000 - 2 * base + pay.win))) !=
                  std::string::npos,
              true)
        << row["Gold"].dump();
}

// The result: the player's emotion balloon at its place until the next deal, and the turned cards keep
// their faces when the shelter is closed and opened again.
TEST(ShelterScreen, TheCardsKeepTheirFacesAndTheBalloonShowsTheResultUntilTheNextDeal) {
    HubRun run;
    ShelterPopup* shelter = OpenShelter(run, 10000);
    shelter->DoFlip();
    ASSERT_TRUE(run.game.StepUntil([&] { return shelter->Button_Flip->interactable; }, 4));
    ShelterRule::Payout pay = ShelterRule::Evaluate(shelter->resultCardIndex, shelter->shelterBet);
    auto balloons = [&] {
        std::vector<EmotionBalloon*> out;
        for (Transform* child : shelter->EmotionPos->transform().children())
            if (auto* b = child->gameObject()->GetComponent<EmotionBalloon>();
                b && !child->gameObject()->IsDestroying())
                out.push_back(b);
        return out;
    };
    ASSERT_EQ(balloons().size(), 1u);
    EmotionBalloon* balloon = balloons()[0];
    EXPECT_EQ(balloon->emotionType, pay.emotion);
    EXPECT_TRUE(balloon->Emotion->activeSelf());
    EXPECT_FALSE(balloon->Talk->activeSelf());

    auto faces = [&](const char* when) {
        for (size_t i = 0; i < 3; ++i) {
            CardSlot* card = shelter->PlayCardObject[i].Get();
            ASSERT_NE(card, nullptr) << when;
            bool gold = shelter->resultCardIndex[i] == 0;
            EXPECT_FALSE(card->UnFlip->activeSelf()) << when << ", card " << i;
            EXPECT_EQ(card->Flip_Gold->activeSelf(), gold) << when << ", card " << i;
            EXPECT_EQ(card->Flip_Trash->activeSelf(), !gold) << when << ", card " << i;
        }
    };
    faces("after the flip");
    Hub()->ShelterPopup->SetActive(false);
    run.game.Frames(2);
    Hub()->ShowShelterPopup();
    run.game.Frames(2);
    faces("reopened");

    // The next deal takes the last result's balloon away.
    shelter->DoFlip();
    run.game.Frames(1);
    EXPECT_TRUE(balloons().empty());
}

// The info button opens the explanation over the hub with the decoration hidden behind it; closing it,
// or closing the shelter, brings the decoration back.
TEST(ShelterScreen, TheInfoButtonOpensTheExplanationWithThePayouts) {
    HubRun run;
    ShelterPopup* shelter = OpenShelter(run, 10000);
    Transform* button = shelter->transform().Find("Panel/Button_Info");
    ASSERT_NE(button, nullptr);
    HubRun::Click(button->gameObject());
    run.game.Frames(1);
    ShelterInfoPopup* info = FindObjectOfType<ShelterInfoPopup>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(shelter->decoration->activeSelf());
    std::vector<std::string> payouts;
    for (Label* l : info->gameObject()->GetComponentsInChildren<Label>(true))
        if (l->gameObject()->name == "Label_Payout") payouts.push_back(l->text);
    const std::string line = T("popup_shelterinfo_payout");
    EXPECT_EQ(payouts, (std::vector<std::string>{Format(line, 3, 5), Format(line, 2, 2),
                                                 Format(line, 1, 0.8f), Format(line, 0, 0)}));
    info->gameObject()->SetActive(false);
    run.game.Frames(1);
    EXPECT_EQ(FindObjectOfType<ShelterInfoPopup>(), nullptr);
    EXPECT_TRUE(shelter->decoration->activeSelf());

    // The back key closes the shelter beneath an open explanation: the explanation goes with it.
    HubRun::Click(button->gameObject());
    run.game.Frames(1);
    ASSERT_NE(FindObjectOfType<ShelterInfoPopup>(), nullptr);
    Hub()->ShelterPopup->SetActive(false);
    run.game.Frames(1);
    EXPECT_EQ(FindObjectOfType<ShelterInfoPopup>(), nullptr);
    EXPECT_TRUE(shelter->decoration->activeSelf());
}

TEST(ShelterScreen, TheBackKeyMidFlipSettlesItAndEndsTheAutomaticMode) {
    HubRun run;
    ShelterPopup* shelter = OpenShelter(run, 10000);
    shelter->ToggleAutoFlip();
    shelter->DoFlip();
    int bet = shelter->shelterBet;
    run.game.StepUntil([] { return false; }, 0.5);  // cards dealt, none turned
    ASSERT_TRUE(shelter->flipPending());
    Input::FeedKey("Escape", true);
    run.game.Frames(1);
    Input::FeedKey("Escape", false);
    run.game.Frames(1);
    EXPECT_FALSE(Hub()->ShelterPopup->activeSelf());
    EXPECT_FALSE(shelter->flipPending());
    EXPECT_FALSE(shelter->isAutoFlip);
    ShelterRule::Payout pay = ShelterRule::Evaluate(shelter->resultCardIndex, bet);
    EXPECT_DOUBLE_EQ(User()->gold, 10000 - bet + pay.win);
    EXPECT_EQ(User()->totalSpinCount, 1);
    // Nothing runs on while it is hidden, and it opens unlocked.
    run.game.StepUntil([] { return false; }, 3);
    EXPECT_EQ(User()->totalSpinCount, 1);
    Hub()->ShowShelterPopup();
    EXPECT_TRUE(shelter->Button_Flip->interactable);
    EXPECT_FALSE(shelter->Button_CancelAutoFlip->gameObject()->activeSelf());
    run.game.Frames(5);
    EXPECT_EQ(OwnRow()["TotalSpinCount"]["N"], "1");
}

TEST(ShelterScreen, ACancelInThePauseBetweenAutomaticFlipsStopsBeforeTheNextBet) {
    HubRun run;
    ShelterPopup* shelter = OpenShelter(run, 10000);
    shelter->ToggleAutoFlip();
    shelter->DoFlip();
    ASSERT_TRUE(shelter->Button_CancelAutoFlip->gameObject()->activeSelf());
    ASSERT_TRUE(run.game.StepUntil([&] { return !shelter->flipPending(); }, 4));
    run.game.Frames(10);  // inside the one-second pause
    // The player's touch on the cancel control.
    Input::FeedPointer({360, 1080}, true);
    run.game.Frames(2);
    Input::FeedPointer({360, 1080}, false);
    run.game.Frames(1);
    EXPECT_FALSE(shelter->isAutoFlip);
    run.game.StepUntil([] { return false; }, 3);
    EXPECT_EQ(User()->totalSpinCount, 1);
    EXPECT_TRUE(shelter->Button_Flip->interactable);
    EXPECT_FALSE(shelter->Button_CancelAutoFlip->gameObject()->activeSelf());
}

TEST(ShelterScreen, AutomaticFlipsStopWhenTheGoldRunsOut) {
    HubRun run;
    int base = ShelterRule::BaseBet(*User(), *DesignData::Instance()->tables());
    ShelterPopup* shelter = OpenShelter(run, base);
    shelter->ToggleAutoFlip();
    shelter->DoFlip();
    // Every flip pays less than five bets, so the chain ends within a handful of flips for lack of gold.
    ASSERT_TRUE(run.game.StepUntil([&] { return !shelter->isAutoFlip; }, 60));
    run.game.Frames(2);
    EXPECT_LT(User()->gold, base);
    EXPECT_TRUE(shelter->Button_Flip->interactable);
    EXPECT_FALSE(shelter->Image_ToggleOn->activeSelf());
}

TEST(AchievementScreen, TheStatueOpensItAndAClaimIsInTheSavedRow) {
    HubRun run;
    MainScene* hub = Hub();
    UserData* user = User();
    ASSERT_EQ(hub->_AchievementSlot.size(), 9u);
    auto steps = AchievementRule::Steps(*DesignData::Instance()->tables(), 1);
    ASSERT_GE(steps.size(), 2u);
    user->totalKillCount = steps[1]->condition;  // past two conditions at once
    HubRun::Click(hub->Button_Achievement.Get());
    ASSERT_TRUE(hub->AchievementPopup->activeSelf());
    AchievementList* kills = run.Achievement(1);
    ASSERT_NE(kills, nullptr);
    EXPECT_TRUE(kills->Button_Reward->gameObject()->activeSelf());
    int gems = user->gem;
    kills->Button_Reward->Click();
    EXPECT_EQ(user->gem, gems + steps[0]->gemreward);
    EXPECT_EQ(user->achievementRewardStep[1], 0);
    // The next step is claimable at once.
    EXPECT_TRUE(kills->Button_Reward->gameObject()->activeSelf());
    EXPECT_EQ(kills->Label_Count->text,
              std::to_string(steps[1]->condition) + "/" + std::to_string(steps[1]->condition));
    run.game.Frames(5);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["Gem"]["N"], std::to_string(gems + steps[0]->gemreward));
    EXPECT_NE(row["AchievementRewardStep"].dump().find("0"), std::string::npos);
    // Below the next condition the row shows its progress and the claim is refused.
    user->totalKillCount = steps[0]->condition;
    run.game.StepUntil([] { return false; }, 1.1);
    EXPECT_FALSE(kills->Button_Reward->gameObject()->activeSelf());
    EXPECT_TRUE(kills->Button_Proceeding->gameObject()->activeSelf());
    kills->RewardClaim();
    EXPECT_EQ(user->achievementRewardStep[1], 0);
}

// Claimed to its last step, a row shows only its Max button; every claim on the way reports its gems.
TEST(AchievementScreen, AFinishedLadderShowsTheMaxButtonAlone) {
    HubRun run;
    UserData* user = User();
    auto steps = AchievementRule::Steps(*DesignData::Instance()->tables(), 1);
    ASSERT_FALSE(steps.empty());
    user->totalKillCount = steps.back()->condition;
    Hub()->ShowAchievementPopup();
    AchievementList* kills = run.Achievement(1);
    ASSERT_NE(kills, nullptr);
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(kills->Button_Reward->gameObject()->activeSelf()) << "step " << i;
        kills->Button_Reward->Click();
        EXPECT_EQ(LastEvent("ReportGemGet", "GemGet"), steps[i]->gemreward) << "step " << i;
    }
    EXPECT_EQ(user->achievementRewardStep[1], static_cast<int>(steps.size()) - 1);
    EXPECT_TRUE(kills->Button_Max->gameObject()->activeSelf());
    EXPECT_FALSE(kills->Button_Reward->gameObject()->activeSelf());
    EXPECT_FALSE(kills->Button_Proceeding->gameObject()->activeSelf());
    EXPECT_FALSE(kills->Label_Description->gameObject()->activeSelf());
    EXPECT_FALSE(kills->Slide_Gauge->gameObject()->activeSelf());
    // The once-a-second refresh keeps it so.
    run.game.StepUntil([] { return false; }, 1.1);
    EXPECT_TRUE(kills->Button_Max->gameObject()->activeSelf());
}

}  // namespace
