// The hub's reward notices: the small frame (`RewardFrame_Small`) that many screens fill to show what the
// player just received, and the larger `RewardFrame` of the artifact chest. A caller names the title term
// (a "phrase_" term) and lists the entries in the order they are shown; each entry shows one icon of its
// kind and its amount as text. A granted artifact is shown in the hub's artifact slot instead, with its
// `Shining` mark above grade 3 and its `New` mark when the grant was the kind's first.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

class MainScene;
class RewardFrame;

struct RewardEntry {
    enum class Kind { Gold, Gem, Stone, ActionPoint, Exp, Artifact };
    Kind kind = Kind::Gold;
    std::string count;   // the amount as shown
    int artifact = -1;   // the artifact row of an Artifact entry
    bool first = false;  // an Artifact entry: the first copy of its kind ever obtained
};

class RewardNotice {
public:
    // Creates the small notice under the hub's canvas, titled by the translation of titleTerm.
    static void ShowSmall(MainScene& hub, const std::string& titleTerm,
                          const std::vector<RewardEntry>& entries);
    // The larger frame, titled and filled the same way, its entries appearing one at a time.
    static void ShowLarge(MainScene& hub, const std::string& titleTerm,
                          const std::vector<RewardEntry>& entries);
    // The larger frame, titled and empty, for a caller that adds the entries itself (the chest's reveal).
    static RewardFrame* OpenLarge(MainScene& hub, const std::string& titleTerm);
    // One entry under `parent` (a frame's `RewardSlot`): a reward slot, or an artifact slot for an artifact.
    static engine::GameObject* AddEntry(MainScene& hub, engine::GameObject* parent, const RewardEntry& entry);
};
