/*
 * Each cycle BeginCycle accepts draws a random offset and angle, lets BossPatternRules turn them
 * into a placement from the player's position, and instantiates the line there.
 */
#include "battle/bosses/NormalBoss.h"

#include "battle/bosses/BossPatternRules.h"
#include "battle/player/Player.h"
#include "engine/util/Random.h"

using namespace engine;

Routine NormalBoss::PatternLoop() {
    while (Running()) {
        if (BeginCycle()) {
            float offset = Random::Range(-BossPatternRules::kLineSpread, BossPatternRules::kLineSpread);
            float angle = Random::Range(-90.f, 90.f);
            auto place = BossPatternRules::LineDodgePlacement(PlayerPosition(), offset, angle);
            Player* p = player.Get();
            // Without a player or its Dodge object the line is made with no parent.
            Transform* parent = p && p->Dodge ? &p->Dodge->transform() : nullptr;
            if (LineDodge)
                if (GameObject* line = Instantiate(LineDodge, parent, place.position))
                    line->transform().SetRotationZ(place.rotationZ);
        }
        // Waits after refused cycles too, so the loop always suspends.
        co_await WaitSeconds(BossPatternRules::kLineCycle);
    }
}
