// How a skill hurts one target: a boss or a monster loses `damage` hit points through its own setter,
// marked as skill damage first so that it shows the skill damage number. Shared by the electric bomb,
// the poison cloud and the lightning strike. A target that has gone, or is already on its way out (killed
// earlier this frame), is skipped.
#pragma once

namespace engine {
class GameObject;
}

class SkillDamage {
public:
    // True when the target was hurt.
    static bool Apply(engine::GameObject* target, float damage);
    // True when the object carries a boss component.
    static bool IsBoss(const engine::GameObject* target);
};
