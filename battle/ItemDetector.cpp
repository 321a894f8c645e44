/*
 * Keeps a trigger area centred on the player, sized by the player's item range, and flags the
 * items that enter it.
 */
#include "battle/ItemDetector.h"

#include "battle/GameManager.h"
#include "battle/Item.h"
#include "battle/Player.h"
#include "engine/physics/Collider.h"

using namespace engine;

void ItemDetector::Awake() {
    if (!player)
        if (GameManager* gm = GameManager::Instance()) player = gm->player;
}

void ItemDetector::Start() {
    // The size is read once, here; Update follows only the position.
    if (Player* p = player.Get()) transform().SetLocalScale(Vec3::One() * p->multiplier_ItemGetRange);
}

void ItemDetector::Update() {
    if (Player* p = player.Get()) transform().SetPosition(p->transform().position());
}

void ItemDetector::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Item")) return;
    // Only sets the flag; nothing here moves the item.
    if (Item* item = other->gameObject()->GetComponent<Item>()) item->isForcedMove = true;
}
