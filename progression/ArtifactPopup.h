// The detail of one artifact: its name, its icon, its main and second effect, and the button that fits
// where the copy is: unequip for an equipped kind, equip for an inventory copy, confirm otherwise (and
// always when opened from the artifact book, for information only). Equipping and unequipping go through
// the ownership rule, are saved, redraw the character screen and close the popup. Created from the hub's
// template under the hub canvas by its opener, which sets `artifactIndex` and `part`; it destroys itself
// when hidden, bringing the character screen's panel back if that screen is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class DesignTables;
class MainScene;
class UserData;

class ArtifactPopup : public engine::Component {
public:
    int artifactIndex = 0;
    int part = 0;
    bool isShowOnBook = false;
    engine::Ref<engine::Label> Label_Name;
    engine::Ref<engine::GameObject> IconSlot, Description;
    engine::Ref<engine::Button> Button_SetUse, Button_SetInventory, Button_Confirm;
    engine::Template Label_ArtifactMainType, Label_ArtifactSubType;
    engine::Ref<UserData> userData;
    const DesignTables* artifactTable = nullptr;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void ArtifactPopupDataUpdate();
    void ShowConfirmOnly();
    void SetArtifactUse();
    void SetArtifactInventory();
    void RefreshCharacterAndClose();

    static engine::Template Template();
};
