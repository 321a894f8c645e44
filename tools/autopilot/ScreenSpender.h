// The autopilot's spending between stages, done as a player does it: through the hub's screens only. It
// opens a screen with the hub's button, reads what the screen shows (labels, icons, buttons' states),
// presses the button of each purchase at its centre and closes what it opened. A plain player's habits:
// claim the finished quest and achievements, equip the best artifact of each part and merge the spare
// copies, buy, upgrade and equip skills, awaken, register new entries in the three books, claim the
// investments (one claim doubled by an ad), flip the shelter's cards, buy in the shop, and put the rest of
// the gold into character levels; once in the run it also names the player, opens the ranking, switches the
// music, the effects and the language off and back, and resets the awakening.
//
// After each press it reads the saved row and checks that it changed as the screen said (a price taken, a
// level shown and saved); a press that changes nothing where the screen promised a change stops the run
// with the screen, the button and the row. It never calls a rule nor saves anything itself.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/autopilot/ScreenHands.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class ScreenSpender {
public:
    explicit ScreenSpender(engine::Engine& engine) : hands_(engine) {}

    // Spends before `stage`; false with `error` when a screen did not do what it showed.
    bool Spend(int stage, std::string& error);
    // Without spending: follows the tutorials and closes what they opened, as before a stage.
    bool Settle(std::string& error);
    // True when no popup of the hub is open (the hub as a stage starts from it); `open` names the first.
    bool NothingOpen(std::string& open) const;

    // Runs the layout check on a screen in front of the player and keeps what it finds.
    void CheckLayout(const std::string& screen, engine::GameObject* root);
    // Screens checked, by language and name, with how often; the problems found, each with how often.
    const std::map<std::string, int>& layoutChecked() const { return checked_; }
    const std::map<std::string, int>& layoutProblems() const { return layoutProblems_; }

    // Counts an action done outside the hub (a battle tutorial's talk).
    void Count(const std::string& action) { ++uses_[action]; }

    // Screens and actions used, with their counts ("skills: buy").
    const std::map<std::string, int>& uses() const { return uses_; }
    ScreenHands& hands() { return hands_; }
    // How the player waits: moves the hub's clock on by that many seconds.
    void SetWait(std::function<void(int seconds)> wait) { waitFor_ = std::move(wait); }
    // Confirms the notices that a press may bring up (a level-up, a reward, a tutorial's talk and finger).
    void DismissNotices();
    // Closes the screens a tutorial opened and left open.
    bool CloseLeftOpen();

private:
    bool ClaimQuests();
    bool CharacterScreen(bool merge);
    bool EquipBestArtifacts(engine::GameObject* screen, bool& changed);
    bool Merge(engine::GameObject* screen);
    bool SkillScreen();
    bool UpgradeSkill(engine::GameObject* popup, bool& upgraded);
    bool Awakening(bool reset);
    bool Achievements();
    bool Invest(int stage);
    bool Books();
    bool Shelter(bool automatic);
    enum { kGold, kChest, kChestTen };
    // Buys one product when the gems left after it would be at least `reserve`.
    bool Shop(int product, double reserve);
    bool Nickname();
    bool Ranking();
    bool RankingAsksForName();
    bool Settings(bool language, bool sound);
    bool LevelUp();
    bool LookAround();
    // The hub's top bar (gold, gems, user level and experience) shows what the saved row holds.
    bool HubAgrees(const std::string& after);

    // Opens a screen with a hub button and waits for its root; nullptr (and a fault) when it never shows.
    engine::GameObject* Open(const std::string& button, const std::string& screen);
    // Presses the close button of a screen and waits until it is gone.
    bool Close(engine::GameObject* screen, std::string name);
    // Presses a button, or records the fault.
    bool Press(engine::GameObject* button, const std::string& screen, const std::string& what);
    bool Fault(const std::string& screen, const std::string& button, const std::string& what,
               engine::GameObject* root = nullptr);
    void Used(const std::string& action) { ++uses_[action]; }
    bool stageTutorial_ = false;  // the first visit's tutorial points at the stage popup's start

    ScreenHands hands_;
    std::function<void(int)> waitFor_;
    std::map<std::string, int> uses_;
    std::map<std::string, int> checked_, layoutProblems_;
    std::string error_;
    double noticeGems_ = 0;  // gems the level-up notices since the last press showed
    bool boughtGold_ = false, boughtChest_ = false, flipped_ = false, autoFlipped_ = false;
};
