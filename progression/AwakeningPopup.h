// The awakening screen: one row per ability with its level and effect, the gold price of the next
// awakening and the points left (user level minus the sum of the levels). Awakening spends a point and the
// price and raises a random ability that can still rise; the reset popup returns every point. The info
// popup explains the rules, a row opens its ability popup. Hiding the screen shows the opener's panel
// again and destroys it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class AwakeningSlot;
class MainScene;
class UserData;

class AwakeningPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> AwakeningList;
    engine::Ref<engine::Label> Label_GoldPrice, Label_RemainCount;
    engine::Ref<engine::GameObject> Button_Awakening;
    engine::Template AwakeningSlotTemplate, AwakeningResetPopup, AwakeningInfoPopup, AwakeningAbilityPopup;
    std::vector<engine::Ref<AwakeningSlot>> awakeningSlots;
    int totalAwakeningCount = 0;  // the sum of the current levels
    int awakeningPrice = 0;       // -1 when the price table has no row for the sum
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;
    engine::Ref<engine::GameObject> returnPanel;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void AwakeningInfoUpdate();
    void AwakeningSlotInstantiate();
    void DoAwakening();
    void ShowAwakeningAbilityPopup(int ability);
    void ShowAwakeningInfoPopup();
    void ShowAwakeningResetPopup();

    static engine::Template Template();
    static engine::Template SlotTemplate();

private:
    engine::Routine AwakeningLevelUpRoutine(int ability);
};
