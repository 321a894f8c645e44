/*
 * Maps grades, skill states and skill types to palette entries, with white for unknown grades and
 * types.
 */
#include "core/ColorManager.h"

#include "core/Palette.h"

engine::Color ColorManager::GradeColor(int grade) {
    // Grades count from 1 and the array from 0: grade 6 reads element 5.
    if (grade >= 1 && grade <= 6) return Palette::artifactGrades[grade - 1];
    return engine::Color::White();
}

engine::Color ColorManager::SkillActiveColor(bool active) {
    return active ? Palette::skillReady : Palette::skillCooling;
}

// The category is ignored, so all share one frame colour.
engine::Color ColorManager::SkillCategoryColor(int) {
    return Palette::categoryFrame;
}

engine::Color ColorManager::SkillTypeColor(const std::string& type) {
    if (type == "ElectricBomb") return Palette::skillBomb;
    if (type == "ElectricThorn") return Palette::skillThorn;
    if (type == "Shield") return Palette::skillShield;
    if (type == "PoisonFart") return Palette::skillPoison;
    if (type == "Thunder") return Palette::skillThunder;
    return engine::Color::White();
}
