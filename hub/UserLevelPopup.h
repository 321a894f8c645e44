// The popup of the user level bar: one row showing what the next user level brings. It hides the hub's
// damage labels and balloon while open and destroys itself when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class DesignTables;
class MainScene;
class UserData;

class UserLevelPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> UserLevelList;
    engine::Template UserLevelSlot;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void OnEnable() override;
    void Start() override { UserLevelListUpdate(); }
    void OnDisable() override;
    void UserLevelListUpdate();

    static engine::Template Template();

private:
    void ShowHubParts(bool show);
};
