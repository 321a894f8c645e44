// Where the hub meets the screens and managers that are built apart from it. A screen that lives in the
// hub adds a builder here; the hub runs every builder, in the order added, once its own objects exist, so
// the builder can fill the hub's popup fields (a persistent popup object under `Canvas`, or a template)
// and the openers then show it. The calls that follow a change of the player record (the quest panel,
// the red dots, the menu locks, the tutorials, the investments and achievements) are set by their owners;
// an unset call does nothing.
#pragma once

#include <functional>
#include <vector>

class MainScene;

class HubHooks {
public:
    using Builder = std::function<void(MainScene& hub)>;
    using Call = std::function<void()>;

    static void AddBuilder(Builder builder);
    static const std::vector<Builder>& Builders();
    static void ClearBuilders();

    inline static Call QuestInfoUpdate;
    inline static Call AllNotiChecker;
    inline static Call MenuUnlockChecker;
    inline static Call CheckSimpleTutorialActive;
    inline static Call InvestDataUpdate;
    inline static Call AchievementInitializer;
    // Once a second while the hub is open: the investment timers and the achievement rows.
    inline static Call InvestTimeUpdate;
    inline static Call AchievementSlotDataUpdate;
    // The menus whose screens open from the hub without a popup field of their own.
    inline static Call OpenSkillScreen;
    inline static Call OpenAwakeningScreen;
    // The skill's information (the skill popup, information only), from the user-level row.
    inline static std::function<void(int skill)> ShowSkillInfo;

    // Runs a call when it is set.
    static void Run(const Call& call) {
        if (call) call();
    }

    // The rechecks every screen runs after it saved a change of the player record: the quest panel is
    // redrawn at once, then the red dots are recomputed (one short delay later, by their owner).
    static void Rechecks() {
        Run(QuestInfoUpdate);
        Run(AllNotiChecker);
    }
};
