// Puts the camp's three progression screens into the hub: the investment, shelter and achievement screens
// become the hub's persistent popups (its buildings open them), their refreshes and rebuilds are set as the
// hub's calls, and the hub gets the rewarded-ad manager with the ad offer and reward-slot templates the
// investment screen fills. `Register` adds the hub builder once per run.
#pragma once

class MainScene;

class ProgressionHub {
public:
    static void Register();
    static void Build(MainScene& hub);
};
