/*
 * Each accepted cycle turns the ring, scales it up, then scales it down, with the object fetched
 * again after each wait because it may be gone by then.
 */
#include "battle/bosses/Boss_Thorn.h"

#include "battle/bosses/BossPatternRules.h"
#include "engine/anim/Tweens.h"
#include "engine/util/Random.h"

using namespace engine;

// A near cycle takes 4.5 s; each tween runs inside the wait that follows it.
Routine Boss_Thorn::PatternLoop() {
    while (Running()) {
        if (!BeginCycle()) {
            co_await WaitSeconds(BossPatternRules::kFarWait);
            continue;
        }
        float r = Random::Range(-180.f, 180.f);
        if (GameObject* thorn = Image_Dodge.Get())
            Tweens::RotateZ(thorn->transform(),
                            BossPatternRules::ShortestTurnEnd(thorn->transform().rotationZ(), r), 1);
        // The turn takes 1 s, which leaves the ring still for 0.5 s before it grows.
        co_await WaitSeconds(1.5);
        if (!Running()) break;
        if (GameObject* thorn = Image_Dodge.Get()) {
            Tweens::Scale(thorn->transform(), 2.f, 0.5f).SetEase(Ease::OutBounce);
            PlaySound("PopupClose");
        }
        co_await WaitSeconds(1);
        // Running is not asked again here, so a ring that has grown is still shrunk if the pattern
        // stops during the pause.
        if (GameObject* thorn = Image_Dodge.Get())
            Tweens::Scale(thorn->transform(), 0.75f, 0.5f).SetEase(Ease::OutBounce);
        co_await WaitSeconds(2);
    }
}
