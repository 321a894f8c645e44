/*
 * Draws the icon of one skill, chosen by skillIndex, and builds the slot it sits in. Awake fetches
 * the shared player record and skill table, and Start then draws the icon once. Nothing here
 * watches the index, so code that changes it after Start has to call SkillSlotIconUpdate itself.
 */
#include "common/SkillSlot.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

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
    // The fallback needs a row to read the kind from. Without a table, or with an index outside
    // it, the icon keeps the look it already has; with 10 rows, indexes 0 to 9 pass.
    if (!skillTable || skillIndex < 0 || static_cast<size_t>(skillIndex) >= skillTable->dataArray.size())
        return;
    icon->color = ColorManager::SkillTypeColor(skillTable->dataArray[static_cast<size_t>(skillIndex)].type);
}

Template SkillSlot::Template(float size) {
    return engine::Template{
        "SkillSlot", [size](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            // The root never gets smaller than the touch target, while the frame, icon and label
            // below follow the requested size. A small slot therefore looks small but keeps a
            // full-sized root for its button.
            rect->sizeDelta = {std::max(size, Theme::kTouchTarget), std::max(size, Theme::kTouchTarget)};
            auto* slot = root.AddComponent<SkillSlot>();
            Transform* t = &root.transform();
            Image* frame = UiFactory::CreateImage(
                t, "Image_CategoryFrame", {size, size}, ColorManager::SkillActiveColor(false),
                MakeShapeSprite("SkillSlotFrame", SpriteShape::RoundedRect));
            // Neither the frame nor the icon takes presses, which leaves them to the button on the
            // root.
            frame->raycastTarget = false;
            slot->Image_CategoryFrame = frame;
            Image* icon = UiFactory::CreateImage(t, "Image_Icon", {size * 0.8f, size * 0.8f}, Color::White(),
                                                 MakeShapeSprite("SkillSlotIcon", SpriteShape::RoundedRect));
            icon->raycastTarget = false;
            slot->Image_Icon = icon;
            Label* label = UiFactory::CreateLabel(t, "Label_CoolTime", "", Theme::kTextTitle, Palette::text,
                                                  Alignment::MiddleCenter, {size, size});
            label->weight = FontWeight::ExtraBold;
            slot->Label_CoolTime = label;
            slot->Button_Slot = root.AddComponent<Button>();
        }};
}
