// The autopilot: plays the real game headless from a new account, stage after stage. It signs in through
// the loading scene, spends in the hub through its screens (ScreenSpender), starts the chosen stage with
// the adventure button and the stage popup's start button, steers the battle through the on-screen stick
// (BattlePilot) and goes back to the hub through the result popup's button; a lost stage is tried again.
// When the action points the hub shows run out it lets the hub's refill clock run on, as a player would
// wait. Seeded, so a run repeats exactly.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Autopilot {
public:
    struct Options {
        int lastStage = 30;
        uint32_t seed = 1;
        int maxTries = 10;  // tries of one stage before the run gives up
        std::string dataDir;
        int spendUntil = 300;  // the hub spends before stages up to this one only (0: never), to show what
                               // the upgrades of the stages before a boss are worth
        int traceStage = 0;    // a stage whose tries print a line per second of play
    };

    // One try of a stage as it ended, with the hub's figures it was played with.
    struct Try {
        int stage = 0;
        bool boss = false;
        bool clear = false;
        int tryNumber = 0;
        float playTime = 0;
        float hp = 0;
        float maxHp = 0;
        float bossLeft = -1;  // share of the boss's hit points left at the end, -1 without a boss
        int hits = 0;         // hit-point losses taken
        float power = 0;
        int characterLevel = 0;
        int userLevel = 0;
        std::string artifacts;  // grade per equipped part, "-" for an empty part
        std::string skills;     // equipped skills and their levels
        double goldLeft = 0;
    };

    // Plays stages 1 ... lastStage; false when a stage was lost maxTries times in a row or the game could
    // not be driven (`error` says why). `onTry` sees every try as it ends.
    bool Run(const Options& options, std::vector<Try>& tries, std::string& error,
             void (*onTry)(const Try&) = nullptr);

    int actionPointWaits() const { return actionPointWaits_; }
    // The hub's screens and actions the run used, with their counts.
    const std::map<std::string, int>& uses() const { return uses_; }

    // The screens the layout check saw (by language) and the problems it found, each with its count.
    const std::map<std::string, int>& layoutChecked() const { return layoutChecked_; }
    const std::map<std::string, int>& layoutProblems() const { return layoutProblems_; }

private:
    int actionPointWaits_ = 0;
    std::map<std::string, int> layoutChecked_, layoutProblems_;
    std::map<std::string, int> uses_;
};
