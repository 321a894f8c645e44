#include "core/ColorManager.h"

#include "core/Palette.h"

namespace {

constexpr engine::Color Rgba(int r, int g, int b, int a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

}  // namespace

engine::Color ColorManager::GradeColor(int grade) {
    switch (grade) {
        case 1:
            return Rgba(183, 183, 183, 200);
        case 2:
            return Rgba(49, 164, 125, 200);
        case 3:
            return Rgba(110, 110, 168, 200);
        case 4:
            return Rgba(145, 84, 166, 200);
        case 5:
            return Rgba(238, 178, 33, 200);
        case 6:
            return Rgba(212, 51, 56, 200);
        default:
            return Rgba(255, 255, 255, 255);
    }
}

engine::Color ColorManager::SkillActiveColor(bool active) {
    return active ? Rgba(0, 0, 0, 175) : Rgba(255, 255, 255, 40);
}

engine::Color ColorManager::SkillCategoryColor(int) {
    return Rgba(245, 245, 245, 255);
}

engine::Color ColorManager::SkillTypeColor(const std::string& type) {
    if (type == "ElectricBomb") return Palette::skillBomb;
    if (type == "ElectricThorn") return Palette::skillThorn;
    if (type == "Shield") return Palette::skillShield;
    if (type == "PoisonFart") return Palette::skillPoison;
    if (type == "Thunder") return Palette::skillThunder;
    return engine::Color::White();
}
