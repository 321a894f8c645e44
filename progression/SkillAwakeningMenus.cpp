/*
 * Fills the hub's hook functions and adds a builder that gives a hub its skill popup and skill
 * slot templates. The two screen openers act only when a hub exists and has its popup layer, so
 * without one they do nothing. Skill information goes through the skill popup's own opener, which
 * looks up the hub itself.
 */
#include "progression/SkillAwakeningMenus.h"

#include "common/SkillSlot.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/AwakeningPopup.h"
#include "progression/ProgressionUi.h"
#include "progression/SkillInventoryPopup.h"
#include "progression/SkillPopup.h"

using namespace engine;

void SkillAwakeningMenus::Install() {
    HubHooks::OpenSkillScreen = [] { OpenSkillScreen(); };
    HubHooks::OpenAwakeningScreen = [] { OpenAwakeningScreen(); };
    HubHooks::ShowSkillInfo = [](int skill) { ShowSkillInfo(skill); };
    // Builders stay for the whole run; a second start (tests) adds none.
    static bool added = false;
    if (added) return;
    added = true;
    HubHooks::AddBuilder([](MainScene& hub) {
        // A template already set on the hub is kept; only an empty one is filled.
        if (!hub.SkillPopup) hub.SkillPopup = SkillPopup::Template();
        if (!hub.SkillSlot) hub.SkillSlot = SkillSlot::Template(120);
    });
}

void SkillAwakeningMenus::OpenSkillScreen() {
    MainScene* hub = MainScene::Instance();
    if (hub && hub->Popup) ProgressionUi::Open(SkillInventoryPopup::Template(), hub->Popup.Get(), true);
}

void SkillAwakeningMenus::OpenAwakeningScreen() {
    MainScene* hub = MainScene::Instance();
    if (hub && hub->Popup) ProgressionUi::Open(AwakeningPopup::Template(), hub->Popup.Get(), true);
}

void SkillAwakeningMenus::ShowSkillInfo(int skill) {
    SkillPopup::Open(skill, true);
}
