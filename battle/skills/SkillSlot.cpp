/*
 * Draws the icon of one skill slot, as a sprite when the icon list is filled and otherwise as a
 * flat colour chosen by the skill's kind. Awake caches the user data and the skill table, and
 * Start draws once from `skillIndex`, so a later change of the index shows only after another call
 * of SkillSlotIconUpdate.
 */
#include "battle/skills/SkillSlot.h"

#include "battle/skills/SkillPlan.h"
#include "battle/skills/SkillTemplates.h"
#include "core/DesignData.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Image.h"

using namespace engine;

void SkillSlot::Awake() {
    userData = UserData::Instance();
    if (DesignData* data = DesignData::Instance()) skillTable = data->skillTable;
}

void SkillSlot::Start() {
    SkillSlotIconUpdate();
}

// Without the icon sprites (a screen built before the resources load), the slot shows the colour of the
// skill's kind instead of a blank.
void SkillSlot::SkillSlotIconUpdate() {
    Image* icon = Image_Icon.Get();
    if (!icon) return;
    ResourceManager* resources = ResourceManager::Instance();
    if (resources && !resources->SkillIcon.empty()) {
        icon->sprite = ResourceManager::At(resources->SkillIcon, skillIndex);
        return;
    }
    // The negative test comes before the cast, since -1 turned into a size_t would be a huge
    // index. With no table or no such row the icon keeps the colour it has.
    if (!skillTable || skillIndex < 0 || static_cast<size_t>(skillIndex) >= skillTable->dataArray.size())
        return;
    switch (SkillPlan::KindOf(skillTable->dataArray[static_cast<size_t>(skillIndex)].type)) {
        case SkillKind::ElectricThorn:
            icon->color = Color::FromRGB(SkillTemplates::kThornColor);
            break;
        case SkillKind::Shield:
            icon->color = Color::FromRGB(SkillTemplates::kShieldColor);
            break;
        case SkillKind::ElectricBomb:
            icon->color = Color::FromRGB(SkillTemplates::kBombColor);
            break;
        case SkillKind::PoisonFart:
            icon->color = Color::FromRGB(SkillTemplates::kPoisonColor);
            break;
        case SkillKind::Thunder:
            icon->color = Color::FromRGB(SkillTemplates::kThunderColor);
            break;
        case SkillKind::None:
            break;
    }
}
