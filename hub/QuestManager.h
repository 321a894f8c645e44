// The quest panel of the hub: the current quest's number, its goal with the target value, its experience
// and gem rewards and a claim button that is usable once the goal is met; past the last quest the panel
// reads as finished. It draws itself on its first frame and whenever a screen runs the rechecks after a
// save (it owns `HubHooks::QuestInfoUpdate` while it lives), and again when the language changes. The
// tests and the claim are QuestRule's; the claim shows the small reward notice with the experience and
// the gems, saves, reports the gems and runs the rechecks.
#pragma once

#include "core/MonoSingleton.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

class DesignTables;
class MainScene;
class UserData;

class QuestManager : public MonoSingleton<QuestManager> {
public:
    engine::Ref<engine::Label> Label_QuestProceed, Label_Quest;
    engine::Ref<engine::Label> Label_QuestGemRewardCount, Label_QuestExpRewardCount;
    engine::Ref<engine::Button> Button_QuestClaimButton;
    engine::Ref<engine::GameObject> QuestGemRewardSlot, QuestExpRewardSlot;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override { QuestInfoUpdate(); }
    void Update() override;
    void OnDestroy() override;

    void QuestInfoUpdate();
    // The current quest's test; it also redraws the hub's level bar.
    bool IsQuestComplete();
    int CountTotalMissionClear() const;
    void ClaimQuestReward();
    void ShowAllQuestsComplete();

    // Builds the panel under `parent` at `position` (canvas units) and returns its manager.
    static QuestManager* Build(engine::Transform* parent, engine::Vec2 position);

private:
    int languageSeen_ = -1;
};
