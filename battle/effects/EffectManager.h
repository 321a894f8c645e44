// The battle's effect holder, a scene singleton. When the scene loads it instantiates once every effect
// placed under `Effect` (so that their first use costs nothing) and empties the holder again. It also
// keeps the stage-clear and boss-death effect templates.
#pragma once

#include "core/MonoSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class EffectManager : public MonoSingleton<EffectManager> {
public:
    engine::Ref<engine::GameObject> Effect;
    engine::Template StageClearEffect;
    engine::Template BossDieEffect;

    void Start() override;
    void WarmUpEffects();

private:
    bool warmedUp_ = false;
};
