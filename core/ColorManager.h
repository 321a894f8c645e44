// The colours of artifact grades and of the skill slots. The grade colours are translucent; grades outside
// 1 to 6 are opaque white.
#pragma once

#include <cstdint>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Math.h"

class ColorManager : public MonoSingleton<ColorManager> {
public:
    static engine::Color GradeColor(int grade);
    // Dark while the skill is ready and acting, faint white while it cools down.
    static engine::Color SkillActiveColor(bool active);
    static engine::Color SkillCategoryColor(int category);

    // The colour of each acting skill kind: its effects on the field and its icon when no icon is loaded.
    static constexpr uint32_t kSkillBombRgb = 0xFFE45C;
    static constexpr uint32_t kSkillThornRgb = 0x7DF9FF;
    static constexpr uint32_t kSkillShieldRgb = 0x8FD3FF;
    static constexpr uint32_t kSkillPoisonRgb = 0x8BD450;
    static constexpr uint32_t kSkillThunderRgb = 0xFFF59D;
    // By the skill row's `type`; white for the kinds that do nothing.
    static engine::Color SkillTypeColor(const std::string& type);
};
