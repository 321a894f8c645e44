/*
 * Holds what the pick-ups share: the one-time claim, the removal with its sound, and the pull
 * toward the player while isForcedMove is set. The pull advances the stored startPosition, so
 * Start has to record it first.
 */
#include "battle/field/Item.h"

#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "core/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

void Item::Awake() {
    if (GameManager* gm = GameManager::Instance()) player = gm->player;
}

void Item::Start() {
    startPosition = transform().position();
}

bool Item::Claim() {
    // An object already on its way out is refused too, so a late contact gives no effect.
    if (used_ || gameObject()->IsDestroying()) return false;
    used_ = true;
    return true;
}

void Item::ItemDestroy() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("GetItem");
    Destroy(gameObject());
}

void Item::Update() {
    if (!isForcedMove) return;
    Player* p = player.Get();
    if (!p) return;
    startPosition = PickUpRules::ForcedMoveStep(
        startPosition, transform().position(), p->transform().position(), Time::deltaTime(), forcedMoveSpeed);
    transform().SetPosition(startPosition);
}
