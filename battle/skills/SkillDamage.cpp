/*
 * Sends a hit to the target's own hit point setter, trying the boss component before the monster
 * one, and reports whether either was found.
 */
#include "battle/skills/SkillDamage.h"

#include "battle/bosses/Boss.h"
#include "battle/monsters/Monster.h"
#include "engine/core/GameObject.h"

using namespace engine;

bool SkillDamage::IsBoss(const GameObject* target) {
    return target && target->GetComponent<Boss>() != nullptr;
}

bool SkillDamage::Apply(GameObject* target, float damage) {
    if (!target || target->IsDestroying()) return false;
    if (Boss* boss = target->GetComponent<Boss>()) {
        boss->isSkillDamage = true;
        boss->Hp(boss->Hp() - damage);
        return true;
    }
    if (::Monster* monster = target->GetComponent<::Monster>()) {
        monster->isSkillDamage = true;
        // The result is not clamped here: 5 hit points minus 8 damage hands -3 to the setter.
        monster->Hp(monster->Hp() - damage);
        return true;
    }
    return false;
}
