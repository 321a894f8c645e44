/*
 * Measures the player once, turns the pointer along that line and, one wait later, tweens the body
 * to the stored destination. When BeginCycle refuses, the loop only waits. Objects are fetched
 * again after the wait, since the routine was suspended in between.
 */
#include "battle/bosses/Boss_Moving.h"

#include "battle/bosses/BossPatternRules.h"
#include "engine/anim/Tweens.h"

using namespace engine;

// A near cycle takes 4 s: the turn runs inside the 1 s wait, the lunge inside the 3 s rest.
Routine Boss_Moving::PatternLoop() {
    Vec3 desPos{};
    while (Running()) {
        if (!BeginCycle()) {
            co_await WaitSeconds(BossPatternRules::kFarWait);
            continue;
        }
        GameObject* body = BossObject.Get() ? BossObject.Get() : gameObject();
        Vec3 from = body->transform().position();
        Vec3 to = PlayerPosition();
        // Fixed before the wait, so a player who moves during that second is not followed.
        desPos = BossPatternRules::LungeDestination(from, to);
        if (GameObject* pointer = Image_Dodge.Get()) {
            float facing = BossPatternRules::LungeFacing(from, to);
            Tweens::RotateZ(pointer->transform(),
                            BossPatternRules::ShortestTurnEnd(pointer->transform().rotationZ(), facing),
                            0.5f);
        }
        co_await WaitSeconds(1);
        // The state may have changed during the wait; leaving here skips both lunge and sound.
        if (!Running()) break;
        if (GameObject* moved = BossObject.Get() ? BossObject.Get() : gameObject()) {
            Tweens::Move(moved->transform(), desPos, 1);
            PlaySound("PopupClose");
        }
        co_await WaitSeconds(3);
        desPos = {};
    }
}
