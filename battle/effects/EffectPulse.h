// The look of a field effect: over `duration` seconds its sprite grows from `startScale` to `endScale`
// and fades out, starting again each time the object is shown (pooled effects). A looping pulse (the buff
// rings, the goal) breathes between the two scales forever instead; `destroyWhenDone` removes a one-off
// effect (landing, stage clear) at the end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

class EffectPulse : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> target;
    float duration = 0.3f;
    float startScale = 0.3f;
    float endScale = 1;
    bool fade = true;
    bool loop = false;
    bool destroyWhenDone = false;

    void OnEnable() override { elapsed_ = 0; }
    void Update() override;

private:
    float elapsed_ = 0;
};
