#include "battle/field/Map.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

void Map::SetColliderScale(float scale) {
    float s = std::max(scale, 0.f);
    if (!(s == s)) s = 0;  // NaN
    if (GameObject* c = MapCollider.Get()) c->transform().SetLocalScale({s, s, s});
}
