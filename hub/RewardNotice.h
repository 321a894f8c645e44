// The hub's reward notices: the small frame (`RewardFrame_Small`) that many screens fill to show what the
// player just received, and the larger `RewardFrame` of the artifact chest. A caller names the title term
// (a "phrase_" term) and lists the entries in the order they are shown; each entry shows one icon of its
// kind and its amount as text, or an artifact's icon entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

class MainScene;

struct RewardEntry {
    enum class Kind { Gold, Gem, Stone, ActionPoint, Exp, Artifact };
    Kind kind = Kind::Gold;
    std::string count;  // the amount as shown
    int artifact = -1;  // the artifact row of an Artifact entry
};

class RewardNotice {
public:
    // Creates the small notice under the hub's canvas, titled by the translation of titleTerm.
    static void ShowSmall(MainScene& hub, const std::string& titleTerm,
                          const std::vector<RewardEntry>& entries);
    // The larger frame, filled the same way (the shop's artifact chest).
    static void ShowLarge(MainScene& hub, const std::vector<RewardEntry>& entries);
    // One entry from the hub's `RewardSlot` template under `parent` (a notice's or an ad offer's frame):
    // the icon of its kind shown and the count set; an artifact entry with a row shows that artifact's
    // icon, grade and name, one without (an offer) the slot's own artifact picture.
    static engine::GameObject* AddEntry(const engine::Template& slotTemplate, engine::GameObject* parent,
                                        const RewardEntry& entry);
};
