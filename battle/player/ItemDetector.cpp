/*
 * Keeps the trigger on the player and flags the pick-ups it touches; the pick-ups do their own
 * moving.
 */
#include "battle/player/ItemDetector.h"

#include "battle/field/Item.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "engine/physics/Collider.h"

using namespace engine;

void ItemDetector::Awake() {
    // A player assigned beforehand is kept; the game manager's is only a fallback.
    if (!player)
        if (GameManager* gm = GameManager::Instance()) player = gm->player;
}

void ItemDetector::Start() {
    // The scale widens the trigger: a radius of 1.5 at a multiplier of 1.2 reaches 1.8. Later
    // multiplier changes have no effect.
    if (Player* p = player.Get()) transform().SetLocalScale(Vec3::One() * p->multiplier_ItemGetRange);
}

void ItemDetector::Update() {
    if (Player* p = player.Get()) transform().SetPosition(p->transform().position());
}

void ItemDetector::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Item")) return;
    if (Item* item = other->gameObject()->GetComponent<Item>()) item->isForcedMove = true;
}
