// The benches' battle: stage 1 stepped until it is in Play, with a player that cannot die, so that a
// timed run measures the fight and never its ending.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "battle/player/Player.h"
#include "battle/stage/GameManager.h"
#include "engine/core/Engine.h"

namespace bench {

inline void ReachPlay(engine::Engine& e, float frame) {
    GameManager* gm = GameManager::Instance();
    for (int i = 0; i < 5 * 60 && gm->curGameState() != GameState::Play; ++i) e.Step(frame);
    if (gm->curGameState() != GameState::Play) {
        std::fprintf(stderr, "the stage never reached Play\n");
        std::exit(1);
    }
    Player* player = Player::Current();
    player->maxHp = player->hp = 1e9f;
}

}  // namespace bench
