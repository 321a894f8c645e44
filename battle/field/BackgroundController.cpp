#include "battle/field/BackgroundController.h"

#include <cstdio>

#include "battle/player/Player.h"
#include "core/ObjectPoolManager.h"
#include "engine/ui/Joystick.h"

using namespace engine;

std::string BackgroundController::PositionText(Vec3 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return buf;
}

void BackgroundController::Start() {
    player = Player::Current();
    Vec3 here = player ? player->transform().position() : Vec3{};
    tileCenter = here + Vec3(0, 0, 0.1f);
    if (GameObject* dummy = BaseMapDummy.Get()) dummy->name = PositionText(transform().position());
}

// A tile for `p`: the new tile is named after its place unless an active tile already bears that name,
// in which case it goes straight back to the pool as "poolingMap". The new tile is renamed first so
// that a pooled tile which kept an old name never finds itself.
void BackgroundController::PlaceTile(Vec3 p) {
    ObjectPoolManager* manager = ObjectPoolManager::Instance();
    ObjectPool* pool = manager ? manager->MapPool.Get() : nullptr;
    if (!pool) return;
    GameObject* tile = pool->GetObject();
    if (!tile) return;
    tile->transform().SetPosition(p);
    std::string name = PositionText(p);
    tile->name = "poolingMap";
    if (FindGameObject(name)) {
        pool->ReturnObject(tile);
        return;
    }
    tile->name = name;
}

void BackgroundController::Update() {
    if (!player) player = Player::Current();
    Player* pl = player.Get();
    if (!pl) return;
    Vec3 pos = pl->transform().position();
    Vec3 up(0, kTileHeight, 0), side(kTileWidth, 0, 0);
    if (Joystick::GetAxis("Horizontal") > 0 && pos.x - tileCenter.x >= 3) {
        tileCenter.x += kTileWidth;
        PlaceTile(tileCenter);
        PlaceTile(tileCenter + up);
        PlaceTile(tileCenter - up);
    }
    if (Joystick::GetAxis("Vertical") > 0 && pos.y - tileCenter.y >= 0.5f) {
        tileCenter.y += kTileHeight;
        PlaceTile(tileCenter);
        PlaceTile(tileCenter + side);
        PlaceTile(tileCenter - side);
    }
    if (Joystick::GetAxis("Horizontal") < 0 && tileCenter.x - pos.x >= 3) {
        tileCenter.x -= kTileWidth;
        PlaceTile(tileCenter);
        PlaceTile(tileCenter + up);
        PlaceTile(tileCenter - up);
    }
    if (Joystick::GetAxis("Vertical") < 0 && tileCenter.y - pos.y >= 0.5f) {
        tileCenter.y -= kTileHeight;
        PlaceTile(tileCenter);
        PlaceTile(tileCenter + side);
        PlaceTile(tileCenter - side);
    }
}
