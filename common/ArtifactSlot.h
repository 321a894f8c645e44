// The icon view of one artifact that every artifact screen reuses: a frame in the colour of the grade,
// the icon, the grade badge and the part mark, and four marks hidden until a screen shows them (`Using`,
// the red dot `Noti`, `Shining` for a high grade on reward displays, `New` for a first-time kind). Screens
// take slots from the hub's artifact slot pool (`Take`, which sets `artifactIndex`, calls
// `ArtifactSlotInitialize` and adds the screen's click action to `Button_Slot`) or copy the template and do
// the same by hand, and hand the pool's slots back with `ReturnAll`.
#pragma once

#include <functional>
#include <initializer_list>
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

class OutgamePool;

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

    // The hub's artifact slot pool (null where the scene has none).
    static OutgamePool* Pool();
    // A slot from the pool under `parent`, drawn for artifact `index` with `onPress` (when given) as its
    // click action; null without a pool or a parent.
    static ArtifactSlot* Take(engine::GameObject* parent, int index, std::function<void()> onPress = {});
    // Hands every slot under these parents back to the pool.
    static void ReturnAll(std::initializer_list<engine::GameObject*> parents);
};
