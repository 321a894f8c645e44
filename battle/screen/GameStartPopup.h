// The popup shown for the first 3 s of a stage: the stage number, a note while the stage's artifact is
// still to be found, a random tip for the player's level (marked new the first time it is seen) and a
// filling bar. The stage loop shows it once per scene and hides it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Slider;
class Rng;
}  // namespace engine

class UserData;
class DesignTables;

class GameStartPopup : public engine::Component {
public:
    engine::Ref<engine::Label> Label_Stage;
    engine::Ref<engine::GameObject> Label_GetArtifact;
    engine::Ref<engine::Label> Label_Tip;
    engine::Ref<engine::GameObject> NewTip;
    engine::Ref<engine::Slider> LoadingBar;
    float startingTime = 1.5f;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;

    void Awake() override;
    void OnEnable() override;
    void ShowRandomTip();

    // The tip for a player level: one of the tips whose level range holds it, drawn uniformly; 0 when none.
    static int PickTip(const DesignTables& tables, int userLevel, engine::Rng& rng);

private:
    engine::Routine StartingBarRoutine();
};
