// The larger reward notice of the hub (the artifact chest): a title bar (`Label_Name`) over the reward
// entries under its `RewardSlot` parent, which keeps every entry inside the frame however many there are
// (RewardSlotLayout). It appears with "PopupOpen"; the entries are added one at a time, a short beat
// apart, in the order given. A touch or its close button hides it, and hidden it destroys itself. Callers
// fill it through RewardNotice.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}  // namespace engine

class MainScene;

class RewardFrame : public engine::Component {
public:
    engine::Ref<MainScene> mainScene;
    engine::Ref<engine::GameObject> RewardSlot;
    engine::Ref<engine::GameObject> Decoration;  // the title bar
    engine::Ref<engine::Label> Label_Name;

    // The seconds between two entries appearing.
    static constexpr double kEntryBeat = 0.12;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Adds the entries one at a time; each `add` creates one entry under `RewardSlot`.
    void AddOneAtATime(std::vector<std::function<void()>> adds);

    static engine::Template Template();

private:
    engine::Routine AddRoutine(std::vector<std::function<void()>> adds);
};
