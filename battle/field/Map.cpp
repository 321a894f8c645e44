#include "battle/field/Map.h"

#include <algorithm>
#include <cmath>

#include "battle/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Shapes this small have no contacts (as a collider of that size would have none).
constexpr float kMinExtent = 1e-4f;

bool Usable(float v) {
    return std::isfinite(v) && v > kMinExtent;
}

}  // namespace

void Map::SetColliderScale(float scale) {
    float s = std::max(scale, 0.f);
    if (!(s == s)) s = 0;  // NaN
    if (GameObject* c = MapCollider.Get()) c->transform().SetLocalScale({s, s, s});
}

float Map::EdgeRadius() const {
    GameObject* c = MapCollider.Get();
    if (!c) return 0;
    Vec3 s = c->transform().lossyScale();
    return kEdgeRadius * std::max(std::fabs(s.x), std::fabs(s.y));
}

// The player's body circle, placed and scaled as its collider is, against the edge's circle.
bool Map::Overlaps(const Player& player) const {
    GameObject* edge = MapCollider.Get();
    auto* body = player.GetComponent<CircleCollider>();
    if (!edge || !body) return false;
    const Transform& t = player.transform();
    Collider::Shape shape = body->ScaledShape(t.lossyScale());
    Vec2 centre = t.position().xy() + math::Rotate(shape.center, t.rotationZ());
    float radius = EdgeRadius();
    if (!Usable(radius) || !Usable(shape.radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return false;
    return PhysicsWorld::CirclesOverlap(edge->transform().position().xy(), radius, centre, shape.radius);
}

void Map::OnEnable() {
    inside_ = false;
    watch_ = StartRoutine(WatchEdge());
}

void Map::OnDisable() {
    StopRoutine(watch_);
    inside_ = false;
}

// After every physics step, where the contacts of that step are also sent.
Routine Map::WatchEdge() {
    while (true) {
        co_await NextFixedStep();
        TestEdge();
    }
}

void Map::TestEdge() {
    Player* p = Player::Current();
    GameObject* edge = MapCollider.Get();
    auto* body = p ? p->GetComponent<CircleCollider>() : nullptr;
    if (!p || !edge || !edge->activeInHierarchy() || !body || !body->isActiveAndEnabled()) {
        inside_ = false;
        return;
    }
    bool touching = Overlaps(*p);
    bool left = inside_ && !touching;
    inside_ = touching;
    if (left) p->MapOut();
}
