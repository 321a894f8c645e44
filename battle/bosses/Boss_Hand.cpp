/*
 * Each cycle that BeginCycle accepts, the loop derives a position and angle from the player's
 * position and a random turn, then instantiates the hazard there.
 */
#include "battle/bosses/Boss_Hand.h"

#include "battle/bosses/BossPatternRules.h"
#include "battle/player/Player.h"
#include "engine/util/Random.h"

using namespace engine;

Routine Boss_Hand::PatternLoop() {
    while (Running()) {
        if (BeginCycle()) {
            auto place = BossPatternRules::HandDodgePlacement(PlayerPosition(), Random::Range(-180.f, 180.f));
            Player* p = player.Get();
            Transform* parent = p && p->Dodge ? &p->Dodge->transform() : nullptr;
            if (HandDodge)
                if (GameObject* hand = Instantiate(HandDodge, parent, place.position))
                    hand->transform().SetRotationZ(place.rotationZ);
        }
        // The wait is outside the check, so a refused cycle also suspends instead of spinning.
        co_await WaitSeconds(BossPatternRules::kHandCycle);
    }
}
