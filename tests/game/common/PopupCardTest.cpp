// The popup card kit and the artifact slots the screens take from the hub's pool, driven by the pointer
// through the event system as a player's finger drives them.
#include <gtest/gtest.h>

#include <string>

#include "common/ArtifactSlot.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/OutgamePool.h"
#include "core/OutgamePoolManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

void Tap(Engine& e, Vec2 at) {
    Input::FeedPointer(at, true);
    e.Step(1.f / 60);
    Input::FeedPointer(at, false);
    e.Step(1.f / 60);
}

Vec2 CentreOf(Component* c) {
    return RectOf(c->gameObject())->GetWorldRect().Center();
}

}  // namespace

// A touch on the backdrop closes a card whose backdrop hides it and leaves the other open; neither lets
// the touch through to what lies behind. The close button closes both.
TEST(PopupCard, TheBackdropHidesOrHoldsBackAndTheCloseButtonHides) {
    const struct {
        PopupCard::Backdrop backdrop;
        bool touchCloses;
    } cases[] = {{PopupCard::Backdrop::Hides, true}, {PopupCard::Backdrop::Blocks, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touchCloses ? "hides" : "blocks");
        Engine e;
        Canvas* canvas = UiFactory::CreateCanvas("Canvas");
        int behind = 0;
        Button* under = UiFactory::CreateTextButton(&canvas->transform(), "Behind", "", {720, 1280},
                                                    Palette::panel, [&behind] { ++behind; });
        ASSERT_NE(under, nullptr);
        PopupCard card = PopupCard::Create(&canvas->transform(), "Popup", {400, 300}, c.backdrop);
        Label* title = card.Title("popup_ads_title", 40, {0, -100}, {300, 60});
        Button* close = card.Close({150, -100});
        e.Step(1.f / 60);
        ASSERT_EQ(title->gameObject()->name, "Label_Title");
        LocManager* loc = LocManager::Instance();
        EXPECT_EQ(title->text, loc ? loc->Translate("popup_ads_title") : "popup_ads_title");

        Tap(e, {40, 40});  // beside the card
        EXPECT_EQ(card.root->activeSelf(), !c.touchCloses);
        EXPECT_EQ(behind, 0);
        card.root->SetActive(true);
        e.Step(1.f / 60);
        Tap(e, CentreOf(close));
        EXPECT_FALSE(card.root->activeSelf());
        EXPECT_EQ(behind, 0);
    }
}

// A slot handed back to the pool and taken again for another artifact answers a press with the new
// action only, and the slots go back to the pool's list of idle copies, not lost.
TEST(PopupCard, AnArtifactSlotTakenAgainFromThePoolRunsOnlyItsNewAction) {
    Engine e;
    GameObject* pools = GameObject::Create("OutgamePoolManager");
    auto* manager = pools->AddComponent<OutgamePoolManager>();
    auto* pool = GameObject::Create("ArtifactSlotPool", &pools->transform())->AddComponent<OutgamePool>();
    pool->poolingObjectPrefab = ArtifactSlot::Template();
    manager->ArtifactSlotPool = pool;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* list = UiFactory::CreateRect(&canvas->transform(), "List", {600, 400})->gameObject();
    e.Step(1.f / 60);

    std::string pressed;
    ArtifactSlot* first = ArtifactSlot::Take(list, 3, [&pressed] { pressed += "old "; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->artifactIndex, 3);
    ArtifactSlot::ReturnAll({list});
    EXPECT_EQ(list->transform().childCount(), 0u);
    ArtifactSlot* again = ArtifactSlot::Take(list, 5, [&pressed] { pressed += "new "; });
    ASSERT_EQ(again, first);  // the idle copy, not a new one
    EXPECT_EQ(again->artifactIndex, 5);
    e.Step(1.f / 60);
    Tap(e, CentreOf(again));
    EXPECT_EQ(pressed, "new ");

    // Without the hub's pool there is nothing to take.
    ArtifactSlot::ReturnAll({list});
    Destroy(pools);
    e.Step(1.f / 60);
    EXPECT_EQ(ArtifactSlot::Take(list, 1), nullptr);
}
