#include "battle/effects/EffectManager.h"

using namespace engine;

void EffectManager::Start() {
    WarmUpEffects();
}

// Every effect is made once when the scene loads, so that its first real use costs nothing: the two
// templates are instantiated under the holder, and then everything below the holder (the copies and any
// effect placed there) is removed, leaving the holder empty.
void EffectManager::WarmUpEffects() {
    if (warmedUp_) return;
    warmedUp_ = true;
    GameObject* holder = Effect.Get();
    if (!holder) return;
    if (StageClearEffect) Instantiate(StageClearEffect, &holder->transform());
    if (BossDieEffect) Instantiate(BossDieEffect, &holder->transform());
    DestroyChildren(holder);
}
