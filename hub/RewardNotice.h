// The hub's reward notices: the small frame (`RewardFrame_Small`) that many screens fill to show what the
// player just received, and the larger `RewardFrame` of the artifact chest. A caller names the title term
// (a "phrase_" term) and lists the entries in the order they are shown; each entry shows one icon of its
// kind and its amount as text, or an artifact's icon entry.
#pragma once

#include <string>
#include <vector>

class MainScene;

struct RewardEntry {
    enum class Kind { Gold, Gem, Stone, ActionPoint, Exp, Artifact };
    Kind kind = Kind::Gold;
    std::string count;   // the amount as shown
    int artifact = -1;   // the artifact row of an Artifact entry
};

class RewardNotice {
public:
    // Creates the small notice under the hub's canvas, titled by the translation of titleTerm.
    static void ShowSmall(MainScene& hub, const std::string& titleTerm, const std::vector<RewardEntry>& entries);
    // The larger frame, filled the same way (the shop's artifact chest).
    static void ShowLarge(MainScene& hub, const std::vector<RewardEntry>& entries);
};
