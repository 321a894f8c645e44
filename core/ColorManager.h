// The colours of artifact grades and of the skill slots. The grade colours are translucent; grades outside
// 1 to 6 are opaque white.
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Math.h"

class ColorManager : public MonoSingleton<ColorManager> {
public:
    static engine::Color GradeColor(int grade);
    // Dark while the skill is ready and acting, faint white while it cools down.
    static engine::Color SkillActiveColor(bool active);
    static engine::Color SkillCategoryColor(int category);

    // By the skill row's `type`; white for the kinds that do nothing.
    static engine::Color SkillTypeColor(const std::string& type);
};
