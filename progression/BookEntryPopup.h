// The book hub: the levels and progress of the artifact, skill and tip books, and the three doors to
// them. A persistent hub object that the hub shows and hides; each book screen it opens refreshes its
// lines when that screen closes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class DesignTables;
class MainScene;
class UserData;

class BookEntryPopup : public engine::Component {
public:
    engine::Template BookArtifactPopup, BookSkillPopup, BookTipPopup;
    engine::Ref<engine::Label> Label_ArtifactBookLevel, Label_ArtifactBookCount, Label_SkillBookLevel,
        Label_SkillBookCount, Label_TipBookLevel, Label_TipBookCount;
    // The red dots of the three doors: the hub's red dots, set by its `NotiManager`.
    engine::Ref<engine::GameObject> Noti_Artifact, Noti_Skill, Noti_Tip;
    engine::Ref<MainScene> mainScene;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BookEntryDataUpdate();
    void ShowBookArtifactPopup();
    void ShowBookSkillPopup();
    void ShowBookTipPopup();

    // Builds the book hub under the hub canvas, hidden, and hands it to the hub.
    static BookEntryPopup* Create(MainScene& hub);

private:
    void ShowHubParts(bool show);
    void Open(const engine::Template& book);
};
