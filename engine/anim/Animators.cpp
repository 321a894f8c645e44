/*
 * Steps the registered animators once a frame, dropping destroyed and disabled ones first and
 * giving each the clock it asks for.
 */
#include "engine/anim/Animators.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"

namespace engine {

Animators::Animators() {
    Engine::Current().Module<Tweens>();
}

void Animators::Add(Animator* a) {
    for (auto& r : animators_)
        if (r.Get() == a) return;
    animators_.push_back(Ref<Animator>(a));
}

void Animators::LateFrame() {
    // Destroyed animators drop out; disabled ones leave and join again when enabled.
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r || !r->isActiveAndEnabled(); });
    // A motion may enable, disable or destroy animators: new ones wait for the next frame, and the
    // check below skips lost ones.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i].Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Tick(a->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace engine
