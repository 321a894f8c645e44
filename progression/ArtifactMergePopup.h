// The merge screen: the player picks a grade tab (1 to 5), chooses four inventory copies of that grade as
// materials (or lets the screen choose the first four) and merges them into one artifact of the same or
// the next grade. The choice lives only here (`selection`, copies of the inventory); the inventory
// changes when the merge is done, through ArtifactMergeRule. Opened from the character screen under the
// hub canvas; its slots come from the hub's artifact slot pool. When hidden it gives the character
// screen its panel back, redrawn, and destroys itself.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "rules/ArtifactMergeRule.h"

namespace engine {
class Image;
}

class DesignData;
class DesignTables;
class MainScene;
class UserData;

class ArtifactMergePopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> SelectedMaterial;
    std::array<engine::Ref<engine::GameObject>, 4> MergeMaterialSlot;
    std::array<engine::Ref<engine::Image>, 4> Image_MaterialGrade;
    engine::Ref<engine::Image> Image_ResultGrade;
    engine::Ref<engine::GameObject> MaterialInventoryList;
    std::array<engine::Ref<engine::GameObject>, 5> Noti_Grade;
    engine::Ref<UserData> userData;
    const DesignTables* artifactTable = nullptr;
    engine::Ref<DesignData> designData;
    engine::Ref<MainScene> mainScene;
    // The grade tab, its candidates and the chosen materials.
    ArtifactMergeRule::Selection selection;
    int selectedGrade = 1;
    int resultGrade = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ArtifactMergePopupDataUpdate(int grade);
    void AddToMergeMaterial(int index);
    void RemoveFromMergeMaterial(int index);
    void SetAutoMaterial();
    void MergeArtifact();
    void MergeGradeNotiRefresh();
    void MaterialSlotRefresh();
    void MaterialInventoryRefresh();
    void SetArtifactSlotPooling();

    static engine::Template Template();

private:
    void Redraw();
    void Splash(const std::string& term);
};
