/*
 * Hands its tile back to the map pool when the player is far off; with no player or no pool, the
 * tile stays put.
 */
#include "battle/field/BaseMap.h"

#include "battle/player/Player.h"
#include "core/ObjectPoolManager.h"

using namespace engine;

namespace {
// A diagonal neighbour's centre lies 19.85 units away (15.5 by 12.4), so standing at a tile's
// centre keeps the tiles around it.
constexpr float kReturnDistance = 25;
}

void BaseMap::Start() {
    player = Player::Current();
}

void BaseMap::Update() {
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    if (Vec3::Distance(p->transform().position(), transform().position()) <= kReturnDistance) return;
    if (ObjectPoolManager* manager = ObjectPoolManager::Instance())
        if (ObjectPool* pool = manager->MapPool.Get()) pool->ReturnObject(gameObject());
}
