/*
 * Each frame maps the elapsed time to a factor from 0 to 1 that drives both scale and fade.
 */
#include "battle/effects/EffectPulse.h"

#include <cmath>

#include "engine/core/Engine.h"

using namespace engine;

void EffectPulse::Update() {
    SpriteRenderer* r = target.Get();
    if (!r || duration <= 0) return;
    elapsed_ += Time::deltaTime();
    // The loop's cosine gives 0 at the start, 1 at half the duration and 0 again at its end, so it
    // repeats without a jump.
    float t =
        loop ? 0.5f - 0.5f * std::cos(elapsed_ / duration * 2 * kPi) : math::Clamp01(elapsed_ / duration);
    float s = math::Lerp(startScale, endScale, t);
    r->transform().SetLocalScale({s, s, 1});
    if (fade && !loop) r->color = r->color.WithAlpha(1 - t);
    if (!loop && destroyWhenDone && elapsed_ >= duration) Destroy(gameObject());
}
