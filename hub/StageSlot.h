// One entry of the stage popup's horizontal stage list: the stage number and up to three mission stars,
// a frame while it is the chosen stage, or a lock for the next stage not yet reached.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class DesignTables;
class MainScene;

class StageSlot : public engine::Component {
public:
    int stageIndex = 0;
    int missionClearCount = 0;
    engine::Ref<engine::Label> Label_Stage;
    engine::Ref<engine::GameObject> MissionClearProceed;
    engine::Ref<engine::GameObject> Image_Lock;
    engine::Ref<engine::GameObject> SelectedFrame;
    engine::Ref<engine::Button> Button_StageSlot;
    const DesignTables* tables = nullptr;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override { StageSlotUpdate(); }
    void StageSlotUpdate();
};
