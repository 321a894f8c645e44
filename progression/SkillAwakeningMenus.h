// Wires the skill and awakening screens into the hub: the hub's skill button opens the skill screen, its
// awakening button the awakening screen, a user-level row's skill icon the skill popup in information
// mode, and the hub holds the skill popup and skill slot templates that other screens open. The
// composition root installs it once at start.
#pragma once

class SkillAwakeningMenus {
public:
    static void Install();
    static void OpenSkillScreen();
    static void OpenAwakeningScreen();
    static void ShowSkillInfo(int skill);
};
