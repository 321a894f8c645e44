/*
 * Writes the stage number and rebuilds the star row from the hub's star templates, at Start and on
 * each later StageSlotUpdate call.
 */
#include "hub/StageSlot.h"

#include "core/DesignData.h"
#include "engine/ui/Label.h"
#include "hub/MainScene.h"

using namespace engine;

void StageSlot::Awake() {
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
}

void StageSlot::StageSlotUpdate() {
    GameObject* stars = MissionClearProceed.Get();
    MainScene* hub = mainScene.Get();
    if (Label* l = Label_Stage.Get()) l->SetText(std::to_string(stageIndex + 1));
    if (!stars || !hub) return;
    // Old stars go first, or repeated updates would pile them up.
    DestroyChildren(stars);
    // A slot always shows three stars, whatever the number of the stage's missions.
    for (int i = 0; i < missionClearCount; ++i)
        Instantiate(hub->StarYellowPrefab_Simple, &stars->transform());
    // With two missions cleared, one white star follows two yellow.
    for (int i = 0; i < 3 - missionClearCount; ++i) Instantiate(hub->StarWhitePrefab, &stars->transform());
}
