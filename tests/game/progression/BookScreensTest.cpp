// The book hub and the skill book as the player sees them: the three entries' red dots follow the hub's
// red-dot rules and hold steady while the hub recomputes them each second, the skill book's rows show
// each skill's grade stars, a row opens the skill's information without a sound, and the tip rows show
// their bulb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/NotiManager.h"
#include "progression/BookEntryPopup.h"
#include "progression/BookSkillPopup.h"
#include "progression/BookTipPopup.h"
#include "progression/SkillListSlot.h"
#include "progression/SkillPopup.h"
#include "progression/TipListSlot.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

struct BookRun {
    GameHarness game;
    BookRun() {
        EXPECT_TRUE(game.StepUntil([&] { return Engine::Current().activeScene() == 1 && Hub(); }, 10));
        GameHarness::SkipTutorials();
        game.Frames(2);
    }
    SkillListSlot* Row(BookSkillPopup* book, int skill) {
        for (Transform* c : book->BookInventoryList_Skill->transform().children())
            if (auto* row = c->gameObject()->GetComponent<SkillListSlot>(); row && row->skillIndex == skill)
                return row;
        return nullptr;
    }
};

int Stars(SkillListSlot* row, const std::string& kind) {
    int n = 0;
    for (Transform* star : row->SkillGrade->transform().children())
        if (star->gameObject()->name.rfind(kind, 0) == 0) ++n;
    return n;
}

}  // namespace

// A skill unlocked but not bought is a new skill-book entry: the hub's book button, the book hub's skill
// entry and the skill's row in the book all carry a dot, and the entry's dot stays on through the hub's
// recomputations of every second (an investment ready recomputes them all); nothing else is new.
TEST(BookScreens, TheBookDotsFollowOneRuleAndHoldSteady) {
    BookRun run;
    UserData* user = UserData::Instance();
    std::fill(user->artifact_BookList.begin(), user->artifact_BookList.end(), -1);
    std::fill(user->tip_BookList.begin(), user->tip_BookList.end(), -1);
    std::fill(user->skill_Level.begin(), user->skill_Level.end(), -1);
    std::fill(user->skill_BookList.begin(), user->skill_BookList.end(), -1);
    user->skill_Level[1] = 0;
    user->investLastTime.assign(user->investLastTime.size(), "");  // ready, so recomputed every second
    HubHooks::Run(HubHooks::AllNotiChecker);
    run.game.Frames(3);
    NotiManager* noti = FindObjectOfType<NotiManager>();
    ASSERT_NE(noti, nullptr);
    EXPECT_TRUE(noti->BookNoti->activeSelf());

    Hub()->ShowBookEntryPopup();
    BookEntryPopup* entry = Hub()->BookEntryPopup->GetComponent<BookEntryPopup>();
    for (int frame = 0; frame < 200; ++frame) {  // a little over three seconds
        run.game.Frames(1);
        ASSERT_TRUE(entry->Noti_Skill->activeSelf()) << "frame " << frame;
        ASSERT_FALSE(entry->Noti_Artifact->activeSelf()) << "frame " << frame;
        ASSERT_FALSE(entry->Noti_Tip->activeSelf()) << "frame " << frame;
        ASSERT_TRUE(noti->BookNoti->activeSelf()) << "frame " << frame;
    }
    entry->ShowBookSkillPopup();
    run.game.Frames(2);
    BookSkillPopup* book = FindObjectOfType<BookSkillPopup>();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(run.Row(book, 1), nullptr);
    EXPECT_TRUE(run.Row(book, 1)->Noti->activeSelf());
    EXPECT_FALSE(run.Row(book, 0)->Noti->activeSelf());
}

// Each row shows six stars, yellow up to the skill's level (none below level 1); a click on a row that is
// not a registration opens the skill's information, silently.
TEST(BookScreens, TheSkillBookShowsGradeStarsAndOpensTheSkillSilently) {
    BookRun run;
    UserData* user = UserData::Instance();
    std::fill(user->skill_Level.begin(), user->skill_Level.end(), -1);
    std::fill(user->skill_BookList.begin(), user->skill_BookList.end(), -1);
    user->skill_Level[0] = 3, user->skill_BookList[0] = 3;  // every level registered
    user->skill_Level[1] = 0;                               // unlocked, not bought
    Hub()->ShowBookEntryPopup();
    run.game.Frames(1);
    Hub()->BookEntryPopup->GetComponent<BookEntryPopup>()->ShowBookSkillPopup();
    run.game.Frames(2);
    BookSkillPopup* book = FindObjectOfType<BookSkillPopup>();
    ASSERT_NE(book, nullptr);
    const struct { int skill, yellow; } rows[] = {{0, 3}, {1, 0}, {2, 0}};
    for (const auto& r : rows) {
        SkillListSlot* row = run.Row(book, r.skill);
        ASSERT_NE(row, nullptr) << "skill " << r.skill;
        EXPECT_EQ(Stars(row, "StarYellowPrefab_Simple"), r.yellow) << "skill " << r.skill;
        EXPECT_EQ(Stars(row, "StarWhitePrefab"), 6 - r.yellow) << "skill " << r.skill;
    }

    Audio::ClearPlayed();
    run.Row(book, 0)->SlotButton->Click();
    run.game.Frames(2);
    SkillPopup* popup = FindObjectOfType<SkillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowOnBook);
    EXPECT_EQ(popup->skillIndex, 0);
    for (const auto& played : Audio::Played()) EXPECT_NE(played.clip, "FX_PopupOpen");
}

// Every tip row shows the bulb: as drawn once registered, tinted to a shadow before, on a light frame
// where the shadow still shows.
TEST(BookScreens, TheTipRowsShowTheBulb) {
    BookRun run;
    UserData* user = UserData::Instance();
    std::fill(user->tip_BookList.begin(), user->tip_BookList.end(), -1);
    user->tip_BookList[0] = 1, user->tip_BookList[1] = 0;
    Hub()->ShowBookEntryPopup();
    run.game.Frames(1);
    Hub()->BookEntryPopup->GetComponent<BookEntryPopup>()->ShowBookTipPopup();
    run.game.Frames(2);
    BookTipPopup* book = FindObjectOfType<BookTipPopup>();
    ASSERT_NE(book, nullptr);
    SpritePtr bulb = ResourceManager::Load("UiIcon/tip");
    ASSERT_NE(bulb, ResourceManager::Placeholder());
    int rows = 0;
    for (Transform* c : book->BookInventoryList_Tip->transform().children()) {
        auto* row = c->gameObject()->GetComponent<TipListSlot>();
        ASSERT_NE(row, nullptr);
        ++rows;
        EXPECT_EQ(row->Image_Icon->sprite, bulb) << "tip " << row->tipIndex;
        bool registered = row->tipIndex == 0;
        EXPECT_EQ(row->Image_Icon->color.a, registered ? 1.f : 50 / 255.f) << "tip " << row->tipIndex;
        // The shadow (black at a fifth) needs a light frame to be seen.
        EXPECT_GT(row->Image_CategoryFrame->color.r + row->Image_CategoryFrame->color.g +
                      row->Image_CategoryFrame->color.b,
                  2.f)
            << "tip " << row->tipIndex;
    }
    EXPECT_EQ(rows, static_cast<int>(user->tip_BookList.size()));
}
