// Marks the skill damage label template (which also carries a DamageLabelPrefab); it has no behaviour.
#pragma once

#include "engine/core/Component.h"

class SkillDamageLabelPrefab : public engine::Component {};
