// The templates of the battle's floating labels: the normal, critical and skill damage numbers (pooled,
// named so that the pool finder knows their copies), the "miss" label of a dodge, and the boss's bar.
// Each is a screen piece placed under the battle screen's label or bar parent; each pops with its own
// animation, started by the trigger "Initialize".
#pragma once

#include "engine/core/Engine.h"

class DamageLabelTemplates {
public:
    // "NormalDamageLabelPrefab", "CriticalDamageLabelPrefab", "SkillDamageLabelPrefab".
    static engine::Template NormalDamageLabel();
    static engine::Template CriticalDamageLabel();
    static engine::Template SkillDamageLabel();
    static engine::Template MissLabel();
    static engine::Template BossHpBar();
};
