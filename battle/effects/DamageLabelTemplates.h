// The templates of the battle's floating labels: the normal, critical and skill damage numbers (pooled,
// named so that the pool finder knows their copies), the "miss" label of a dodge, and the boss's bar.
// Each is a screen piece placed under the battle screen's label or bar parent; each pops with its own
// animation, started by the trigger "Initialize".
#pragma once

#include "engine/core/Engine.h"

class DamageLabelTemplates {
public:
    // Colours of the numbers: white for a plain hit, gold for a critical one, violet for a skill.
    static constexpr uint32_t kNormalColor = 0xF4F6FB;
    static constexpr uint32_t kCriticalColor = 0xFFC93C;
    static constexpr uint32_t kSkillColor = 0xB98CFF;
    static constexpr uint32_t kMissColor = 0x9FD8FF;

    // "NormalDamageLabelPrefab", "CriticalDamageLabelPrefab", "SkillDamageLabelPrefab".
    static engine::Template NormalDamageLabel();
    static engine::Template CriticalDamageLabel();
    static engine::Template SkillDamageLabel();
    static engine::Template MissLabel();
    static engine::Template BossHpBar();
};
