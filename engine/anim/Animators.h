// The engine module that steps every enabled Animator once a frame, after the tweens, so that an
// animator's pose sits on top of tweened values. Animators join it when they are enabled.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

class Animators : public EngineModule {
public:
    // Makes sure the tween module exists too, so that neither is first created in the middle of a frame
    // phase by the other's work.
    Animators();
    void Add(Animator* a);
    void LateFrame() override;
    int Order() const override { return 20; }  // after Tweens (10)
    size_t Count() const { return animators_.size(); }

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
