// The stage popup: the player picks one of the reached stages from a horizontal list, sees its goal
// distance, gold reward, whether its artifact is still to get and its missions, and starts it for one
// action point, or, with three missions cleared and the quick-clear switch on, clears it at once for its
// gold. Created by the hub under its popup layer; it hides the hub's bars while open and destroys itself
// when hidden. After a normal start it shrinks to nothing so the bars stay hidden during the jump.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine

class DesignData;
class DesignTables;
class MainScene;
class StageSlot;
class UserData;

class StageDetailPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> MonsterList;
    engine::Ref<engine::Label> Label_Stage, Label_Distance, Label_GoldReward, Label_ArtifactReward;
    engine::Ref<engine::GameObject> ArtifactShining;
    engine::Ref<engine::Image> Image_Artifact;
    engine::Ref<engine::GameObject> MissionList;
    engine::Ref<engine::GameObject> StageList;
    engine::Ref<engine::ScrollView> StageScroll;
    engine::Ref<engine::Button> Button_Start;
    bool canQuickClear = false;
    bool isQuickClear = false;
    engine::Ref<engine::GameObject> Image_ToggleOn;
    engine::Ref<engine::GameObject> selectedFrame;
    int stageCount = 0;
    engine::Template MonsterSlot, StageSlot, MissionSlot;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<DesignData> designData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void SelectStage(int index, ::StageSlot* slot);
    void ToggleQuickClear();
    // A normal start stores the stage shown (the battle plays the stored choice) and begins the jump; a
    // quick clear pays the stage shown.
    void StartButton();
    void Close();
    void StageDataUpdate();
    void StageListUpdate();
    int CountStageMissionClear(int stageIndex) const;

    // The popup's template, built in code.
    static engine::Template Template();

private:
    void ShowHubParts(bool show);
    // The hub's large message, placed in the strip above the card so that it covers none of its text.
    void ShowRefusal(const std::string& term);
    bool started_ = false;  // a normal start was made: later presses do nothing
};
