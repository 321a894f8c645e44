/*
 * Turns a contact with the player into at most one effect, using the stored player or else the one
 * found from the touched object upward.
 */
#include "battle/field/ItemEffect.h"

#include "battle/field/Item.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "engine/physics/Collider.h"

using namespace engine;

void ItemEffect::Awake() {
    if (GameManager* gm = GameManager::Instance()) player = gm->player;
}

void ItemEffect::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    Player* p = player.Get();
    if (!p) p = other->gameObject()->GetComponentInParent<Player>();
    Item* item = GetComponent<Item>();
    // Claim is tested last because it uses up the pick-up.
    if (!p || !item || !item->Claim()) return;
    ApplyEffect(*p, *item);
}
