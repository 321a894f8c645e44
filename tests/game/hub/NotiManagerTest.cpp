#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The colour drawn at a canvas point of the last frame (the headless output is the canvas, 720 x 1280).
Color PixelAt(Renderer& r, Vec2 at) {
    SDL_Surface* s = r.CopyOutput();
    if (!s) return {};
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 red, green, blue, alpha;
    SDL_GetRGBA(p, s->format, &red, &green, &blue, &alpha);
    SDL_FreeSurface(s);
    return Color(red / 255.f, green / 255.f, blue / 255.f, 1);
}

// The button a dot belongs to: the nearest one above it.
Button* OwnerOf(GameObject* dot) {
    for (Transform* t = dot->transform().parent(); t; t = t->parent())
        if (Button* b = t->gameObject()->GetComponent<Button>()) return b;
    return nullptr;
}

}  // namespace

// Every red dot of the hub is drawn where it can be seen (nothing is drawn over it), and none sits on a
// button other than its own: the shelter's is not under the quest panel, the side menu's is on no menu
// button.
TEST(NotiManager, EveryHubDotIsSeenAndOnNoOtherButton) {
    GameHarness game(false);
    game.Start([&game] {
        RendererOptions options;
        options.headless = true;
        ASSERT_TRUE(game.engine().Module<Renderer>().Open(options));
    });
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    UserData* user = UserData::Instance();
    user->userLevel = 8;
    user->gold = 1000000;
    user->maxStage = 2;
    user->characterLevel = 10;  // an achievement to claim
    user->artifact_BookList[0] = 0;
    game.Frames(150);
    HubHooks::Rechecks();
    // The idle actions' passing balloons and damage figures are left out of the frame.
    MainScene* hub = FindObjectOfType<MainScene>();
    hub->PlayerEmotion->SetActive(false);
    hub->MainSceneDamageLabel->SetActive(false);
    game.Frames(2);
    NotiManager* noti = Noti();
    const struct {
        const char* name;
        Ref<GameObject> dot;
    } dots[] = {{"ShelterNoti", noti->ShelterNoti},     {"AchievementNoti", noti->AchievementNoti},
                {"InvestNoti", noti->InvestNoti},       {"QuestNoti", noti->QuestNoti},
                {"BookNoti", noti->BookNoti},           {"SideMenuNoti", noti->SideMenuNoti},
                {"CharacterNoti", noti->CharacterNoti}, {"AwakeningNoti", noti->AwakeningNoti}};
    std::vector<Button*> buttons;
    for (const Ref<GameObject>& part : {hub->Main, hub->Bottom, hub->Top})
        for (Button* b : part->GetComponentsInChildren<Button>()) buttons.push_back(b);
    Renderer& renderer = game.engine().Module<Renderer>();
    for (const auto& d : dots) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(d.dot && d.dot->activeInHierarchy()) << "the dot is on";
        Rect rect = RectOf(d.dot.Get())->GetWorldRect();
        Color seen = PixelAt(renderer, rect.Center());
        EXPECT_NEAR(seen.r, Palette::danger.r, 0.08f);
        EXPECT_NEAR(seen.g, Palette::danger.g, 0.08f);
        EXPECT_NEAR(seen.b, Palette::danger.b, 0.08f);
        Button* owner = OwnerOf(d.dot.Get());
        for (Button* b : buttons) {
            if (b == owner || !b->gameObject()->activeInHierarchy()) continue;
            EXPECT_FALSE(Overlap(rect, RectOf(b->gameObject())->GetWorldRect()))
                << "on " << b->gameObject()->name;
        }
    }
}
