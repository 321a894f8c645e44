// The base of the five boss patterns (Boss_Hand, NormalBoss, Boss_Moving, Boss_Summon, Boss_Thorn). Each
// is one timed routine, PatternLoop, started at the boss's first frame and repeating in cycles while its
// state is Normal. A cycle begins by measuring the distance from the pattern's object to the player:
// nearer than 10 units sets the boss's warning status and attacks, otherwise it clears the status and
// waits. The loop does not look at the battle's state: a boss left standing after a lost stage goes on
// attacking and summoning behind the result popup until the player leaves the battle.
#pragma once

#include "battle/bosses/BossPatternState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Boss;
class GameManager;
class Player;

class BossPattern : public engine::Component {
public:
    engine::Ref<Player> player;
    BossPatternState moveState = BossPatternState::Spawn;
    engine::Ref<GameManager> gameManager;

    void Awake() override;
    void Start() override;

    // The boss on this object (whose warning status the pattern writes), or nullptr.
    Boss* boss() const;

protected:
    virtual engine::Routine PatternLoop() = 0;
    // The loop goes on while the state is Normal.
    bool Running() const;
    // Begins a cycle: near (and the warning status set) or far (and cleared).
    bool BeginCycle();
    engine::Vec3 PlayerPosition() const;
    void PlaySound(const char* name) const;
};
