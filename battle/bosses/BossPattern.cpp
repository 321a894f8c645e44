/*
 * Holds what the boss patterns share: it finds the player, starts the derived class's PatternLoop
 * and gives that loop its state test, its near test and its sounds.
 */
#include "battle/bosses/BossPattern.h"

#include "battle/bosses/Boss.h"
#include "battle/bosses/BossPatternRules.h"
#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "core/SoundManager.h"

using namespace engine;

void BossPattern::Awake() {
    gameManager = GameManager::Instance();
    if (GameManager* gm = gameManager.Get()) player = gm->player;
}

void BossPattern::Start() {
    // Set before the routine starts, since Running() is false in the initial Spawn state.
    moveState = BossPatternState::Normal;
    StartRoutine(PatternLoop());
}

Boss* BossPattern::boss() const {
    return GetComponent<Boss>();
}

bool BossPattern::Running() const {
    return moveState == BossPatternState::Normal;
}

Vec3 BossPattern::PlayerPosition() const {
    // The live player comes first; the manager's position stands in once that reference is empty.
    if (Player* p = player.Get()) return p->transform().position();
    if (GameManager* gm = gameManager.Get()) return gm->PlayerPosition();
    return {};
}

bool BossPattern::BeginCycle() {
    if (!player)
        if (GameManager* gm = gameManager.Get()) player = gm->player;
    // A missing player counts as far, so the warning status is cleared.
    bool near = player && BossPatternRules::IsNear(transform().position(), PlayerPosition());
    if (Boss* b = boss()) b->isWarningStatus = near;
    return near;
}

void BossPattern::PlaySound(const char* name) const {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX(name);
}
