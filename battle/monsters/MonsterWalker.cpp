#include "battle/monsters/MonsterWalker.h"

#include <cmath>

#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "engine/core/Time.h"

using namespace engine;

void MonsterWalker::Awake() {
    monster_ = GetComponent<Monster>();
    player = Player::Current();
}

Monster* MonsterWalker::monster() const {
    return monster_.Get();
}

Vec3 MonsterWalker::PlayerPosition() const {
    Player* p = player ? player.Get() : Player::Current();
    return p ? p->transform().position() : Vec3{};
}

// The first frame: head for the place where the player stands now.
void MonsterWalker::Start() {
    startPosition = transform().position();
    Vec3 d = PlayerPosition() - startPosition;
    d.z = 0;
    moveDirection = d.Normalized();
    moveState = MonsterMoveState::Move;
    Monster* m = monster();
    if (m) m->Setup();
    SetupKind(m ? m->MovementSpeed() : 0.f);
}

void MonsterWalker::Update() {
    Monster* m = monster();
    float dt = Time::deltaTime();
    Step(dt, m ? m->MovementSpeed() : 0.f);
    TurnSprite(dt);
}

// The sprite turns (spherically, by dt x 10) towards the angle of travel plus 90 degrees. Most monsters
// walk a straight line, so the angle is worked out again only when the direction changed, and a sprite
// that already faces it is left alone.
void MonsterWalker::TurnSprite(float dt) {
    GameObject* sprite = Sprite.Get();
    if (!sprite || (moveDirection.x == 0 && moveDirection.y == 0)) return;
    if (!(moveDirection.x == facedDirection_.x && moveDirection.y == facedDirection_.y)) {
        facedDirection_ = moveDirection.xy();
        facedAngle_ = std::atan2(moveDirection.y, moveDirection.x) * 57.29578f + 90;
    }
    // The world angle is the sprite's own plus its parents'; the parents' is worked out once for both the
    // reading and the writing.
    Transform& t = sprite->transform();
    float above = t.parent() ? t.parent()->rotationZ() : 0.f;
    Vec3 euler = t.localEulerAngles();
    float current = euler.z + above;
    float delta = std::remainder(facedAngle_ - current, 360.f);
    if (delta == 0) return;
    euler.z = current + delta * math::Clamp01(dt * 10) - above;
    t.SetLocalEulerAngles(euler);
}
