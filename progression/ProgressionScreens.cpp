/*
 * Prepares a hub scene for the artifact, character and book screens. Build first sets the hub's
 * templates and fills in the slot pool, then creates the two screens, so both are made with those
 * in place. The flag in Install is never reset.
 */
#include "progression/ProgressionScreens.h"

#include "common/ArtifactSlot.h"
#include "core/OutgamePoolManager.h"
#include "engine/core/GameObject.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/ArtifactPopup.h"
#include "progression/BookEntryPopup.h"
#include "progression/BookLevelUpPopup.h"
#include "progression/CharacterPopup.h"

using namespace engine;

namespace {
// Slots ready for a first screen of artifacts; the pool grows on demand.
constexpr int kPreloadedSlots = 30;
}  // namespace

void ProgressionScreens::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    HubHooks::AddBuilder([](MainScene& hub) { Build(hub); });
}

void ProgressionScreens::Build(MainScene& hub) {
    hub.ArtifactSlot = ArtifactSlot::Template();
    hub.ArtifactPopup = ArtifactPopup::Template();
    hub.BookLevelUpPopup = BookLevelUpPopup::Template();

    GameObject* pools = GameObject::Create("OutgamePoolManager");
    auto* manager = pools->AddComponent<OutgamePoolManager>();
    GameObject* slotPool = GameObject::Create("ArtifactSlotPool", &pools->transform());
    auto* pool = slotPool->AddComponent<OutgamePool>();
    // The pool gets a template of its own, so giving hub.ArtifactSlot another value later does not
    // change what is pooled.
    pool->poolingObjectPrefab = ArtifactSlot::Template();
    pool->initialPoolCount = kPreloadedSlots;
    manager->ArtifactSlotPool = pool;

    CharacterPopup::Create(hub);
    BookEntryPopup::Create(hub);
}
