// The icon view of one artifact that every artifact screen reuses: a frame in the colour of the grade,
// the icon, the grade badge and the part mark, and four marks hidden until a screen shows them (`Using`,
// the red dot `Noti`, `Shining` for a high grade on reward displays, `New` for a first-time kind). Screens
// take slots from the hub's artifact slot pool or copy the template, set `artifactIndex`, call
// `ArtifactSlotInitialize` and add their own click action to `Button_Slot`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class ArtifactSlot : public engine::Component {
public:
    int artifactIndex = 0;
    engine::Ref<engine::Image> Image_GradeFrame, Image_Icon, Image_Background, Image_Grade, Image_Part;
    std::vector<engine::SpritePtr> PartPool;
    engine::Ref<engine::Label> Label_Name;
    engine::Ref<engine::Button> Button_Slot;
    engine::Ref<engine::GameObject> Using, Noti, Shining, New;

    // Resets a slot just placed: scale 1 (any tween of an earlier use stopped), no click action, no dot,
    // then draws it.
    void ArtifactSlotInitialize();
    void ArtifactSlotImageRefresh();
    void Start() override;

    // The slot, built in code (120 x 120).
    static engine::Template Template();
};
