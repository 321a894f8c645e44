// One row of the tip book: the tip's text (or "not found yet" for a tip never seen), a red dot while it
// can be registered and a press area. The tip book sets `tipIndex`, the colours and the click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class MainScene;
class UserData;

class TipListSlot : public engine::Component {
public:
    int tipIndex = 0;
    engine::Ref<engine::Image> Image_Background, Image_CategoryFrame, Image_Icon;
    engine::Ref<engine::Label> Label_Tip;
    engine::Ref<engine::GameObject> Unlock;
    engine::Ref<engine::Button> SlotButton;
    engine::Ref<engine::GameObject> Noti;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void TipListSlotRefresh();

    static engine::Template Template();
};
