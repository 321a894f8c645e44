// The hub's player character: the object the idle actions walk about, its `Character` visual (which
// falls into the camp, faces left or right by the sign of its x scale and jumps out at a stage start),
// the landing dust template and the named animations ("initiate", "idle", "look", "run_left",
// "run_right", "jump", "attack_loop_0" ... "attack_loop_2").
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class MainScenePlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::Animator> animator;
    engine::Template LandingEffect;

    void SetCharacterAnimation(const std::string& name);
    const std::string& currentAnimation() const { return current_; }

    // Builds the player object with its visual under `parent`.
    static MainScenePlayer* Create(engine::Transform* parent);

private:
    std::string current_;
};
