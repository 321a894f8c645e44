#include "battle/player/MonsterDetector.h"

#include <algorithm>

#include "battle/monsters/Monster.h"
#include "battle/player/Player.h"
#include "engine/physics/CircleCollider.h"

using namespace engine;

// The monster of `Enemy`, looked up again only when `Enemy` changes.
Monster* MonsterDetector::EnemyMonster() {
    GameObject* enemy = Enemy.Get();
    if (enemy != cachedEnemy_.Get() || (enemy && !monster_)) {
        cachedEnemy_ = enemy;
        monster_ = enemy ? enemy->GetComponent<Monster>() : nullptr;
    }
    return enemy ? monster_.Get() : nullptr;
}

void MonsterDetector::Notice() {
    if (Monster* m = EnemyMonster()) m->isPlayerCatch = true;
}

// The player's circle (its body collider) meets the ring; a hidden player meets nothing.
// A ring whose monster has noticed the player (for good) has nothing more to do and leaves the frame.
void MonsterDetector::Update() {
    Monster* m = EnemyMonster();
    if (!m) return;
    if (m->isPlayerCatch) {
        SetEnabled(false);
        return;
    }
    if (!player_) {
        player_ = Player::Current();
        playerRadius_ = -1;
    }
    Player* p = player_.Get();
    if (!p || !p->gameObject()->activeInHierarchy()) return;
    if (playerRadius_ < 0) {
        auto* body = p->GetComponent<CircleCollider>();
        Vec3 s = p->transform().lossyScale();
        playerRadius_ = body ? body->radius * std::max(std::fabs(s.x), std::fabs(s.y)) : 0.f;
    }
    Vec3 d = p->transform().position() - transform().position();
    d.z = 0;
    float reach = radius + playerRadius_;
    if (d.SqrLength() < reach * reach) Notice();
}

void MonsterDetector::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("Player")) Notice();
}
