// The skill upgrade popup as the player uses it, through its slots' own buttons: a second material of a
// taken part is refused and the first stays, a chosen material's button returns it to the end of the
// list, and a list longer than its box scrolls inside it, clear of the buttons below.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/DesignData.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "hub/MainScene.h"
#include "progression/SkillPopup.h"
#include "progression/SkillUpgradePopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// The artifact rows of a grade and part, in table order.
std::vector<int> Rows(int grade, int part) {
    std::vector<int> out;
    const auto& rows = Tables().artifactTable.dataArray;
    for (size_t a = 0; a < rows.size(); ++a)
        if (rows[a].grade == grade && rows[a].part == part) out.push_back(static_cast<int>(a));
    return out;
}

// A hub with skill 0 at level 2 (its upgrade asks for grade 3) and `inventory`, and its upgrade popup
// opened through the skill popup's upgrade button.
struct UpgradeRun {
    GameHarness game;
    SkillUpgradePopup* popup = nullptr;
    // `inventory` is asked for once the design tables are loaded.
    explicit UpgradeRun(const std::function<std::vector<int>()>& inventory) {
        EXPECT_TRUE(
            game.StepUntil([] { return Engine::Current().activeScene() == 1 && MainScene::Instance(); }, 12));
        GameHarness::SkipTutorials();
        game.Frames(2);
        UserData* user = UserData::Instance();
        user->skill_Level[0] = 2;
        user->artifact_Inventory = inventory();
        SkillPopup* skill = SkillPopup::Open(0, false);
        game.Frames(2);
        EXPECT_NE(skill, nullptr);
        if (!skill) return;
        skill->Button_SkillLevelUp->Click();
        game.Frames(2);
        popup = FindObjectOfType<SkillUpgradePopup>();
        EXPECT_NE(popup, nullptr);
    }
    std::vector<GameObject*> Candidates() const {
        std::vector<GameObject*> out;
        for (Transform* c : popup->MaterialInventoryList->transform().children())
            if (!c->gameObject()->IsDestroying()) out.push_back(c->gameObject());
        return out;
    }
    std::vector<GameObject*> Chosen() const {
        std::vector<GameObject*> out;
        for (Transform* c : popup->SelectedMaterial->transform().children())
            if (!c->gameObject()->IsDestroying()) out.push_back(c->gameObject());
        return out;
    }
    // The artifact a slot shows (its icon).
    static bool Shows(GameObject* slot, int artifact) {
        Transform* icon = slot->transform().Find("Image_Icon");
        return icon && icon->gameObject()->GetComponent<Image>()->sprite ==
                           ResourceManager::At(ResourceManager::Instance()->ArtifactIcon, artifact);
    }
};

}  // namespace

TEST(SkillUpgradeScreen, ATakenPartRefusesASecondMaterialAndARemovedOneGoesToTheEnd) {
    std::vector<int> weapons, armors;
    UpgradeRun run([&] {
        weapons = Rows(3, 0), armors = Rows(3, 1);
        EXPECT_GE(weapons.size(), 2u);
        EXPECT_GE(armors.size(), 1u);
        return std::vector<int>{weapons.at(0), weapons.at(1), armors.at(0)};
    });
    ASSERT_NE(run.popup, nullptr);
    SkillUpgradePopup* popup = run.popup;
    // Ordered by part: the two weapons, then the armor.
    EXPECT_EQ(popup->upgradeCandidates, (std::vector<int>{weapons[0], weapons[1], armors[0]}));

    run.Candidates()[0]->GetComponent<Button>()->Click();
    run.game.Frames(1);
    EXPECT_EQ(popup->upgradeMaterials[0], weapons[0]);
    ASSERT_EQ(run.Candidates().size(), 2u);
    // The second weapon is refused: the first stays in the weapon's place, the second in the list.
    ASSERT_TRUE(UpgradeRun::Shows(run.Candidates()[0], weapons[1]));
    run.Candidates()[0]->GetComponent<Button>()->Click();
    run.game.Frames(1);
    EXPECT_EQ(popup->upgradeMaterials[0], weapons[0]);
    EXPECT_EQ(popup->upgradeCandidates, (std::vector<int>{weapons[1], armors[0]}));
    ASSERT_EQ(run.Chosen().size(), 1u);
    EXPECT_TRUE(UpgradeRun::Shows(run.Chosen()[0], weapons[0]));

    // The chosen weapon's button returns it behind the armor, on the screen as in the list.
    run.Chosen()[0]->GetComponent<Button>()->Click();
    run.game.Frames(1);
    EXPECT_EQ(popup->upgradeMaterials[0], -1);
    EXPECT_TRUE(run.Chosen().empty());
    EXPECT_EQ(popup->upgradeCandidates, (std::vector<int>{weapons[1], armors[0], weapons[0]}));
    std::vector<GameObject*> slots = run.Candidates();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(UpgradeRun::Shows(slots[0], weapons[1]));
    EXPECT_TRUE(UpgradeRun::Shows(slots[2], weapons[0]));
}

TEST(SkillUpgradeScreen, ALongCandidateListScrollsInsideItsBox) {
    UpgradeRun run([] {
        std::vector<int> inventory;
        for (int i = 0; i < 30; ++i) inventory.push_back(Rows(3, i % 4).at(0));
        return inventory;
    });
    ASSERT_NE(run.popup, nullptr);
    run.game.Frames(2);
    std::vector<GameObject*> slots = run.Candidates();
    ASSERT_EQ(slots.size(), 30u);
    ScrollView* scroll = run.popup->MaterialScroll.Get();
    ASSERT_NE(scroll, nullptr) << "the candidates sit in no scroll view";
    Rect box = scroll->viewRect()->GetWorldRect();
    Rect buttons = run.popup->Button_Auto->GetComponent<RectTransform>()->GetWorldRect();
    auto rectOf = [](GameObject* o) { return o->GetComponent<RectTransform>()->GetWorldRect(); };
    auto inside = [&](GameObject* o) {
        Rect r = rectOf(o);
        return r.y >= box.y - 0.5f && r.y + r.h <= box.y + box.h + 0.5f;
    };
    EXPECT_LE(box.y + box.h, buttons.y) << "the list's box runs over the buttons";
    EXPECT_TRUE(inside(slots.front()));
    EXPECT_FALSE(inside(slots.back()));

    // The wheel over the list brings the last candidates into the box; the first ones leave it.
    Input::FeedPointerMove(box.Center());
    run.game.Frames(1);
    Input::FeedWheel(-20);
    run.game.Frames(2);
    EXPECT_TRUE(inside(slots.back()));
    EXPECT_FALSE(inside(slots.front()));
    // A candidate scrolled into view takes its click.
    Input::FeedPointer(rectOf(slots.back()).Center(), true);
    run.game.Frames(1);
    Input::FeedPointer(rectOf(slots.back()).Center(), false);
    run.game.Frames(1);
    EXPECT_NE(run.popup->upgradeMaterials[3], -1);
}
