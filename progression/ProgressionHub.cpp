/*
 * Creates the investment, shelter and achievement screens for a hub scene and points four of the
 * hub's hooks at two of them. Build sees to the ads manager and the ad offer template before it
 * makes the screens. The hooks hold the popups by Ref and look them up at each call, so a call
 * that finds no popup does nothing.
 */
#include "progression/ProgressionHub.h"

#include "engine/core/Engine.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/AchievementPopup.h"
#include "progression/InvestPopup.h"
#include "progression/ShelterPopup.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"

using namespace engine;

void ProgressionHub::Register() {
    static bool added = false;
    if (added) return;
    added = true;
    HubHooks::AddBuilder(&ProgressionHub::Build);
}

void ProgressionHub::Build(MainScene& hub) {
    // One ad manager per scene; the hub's other ad offers use the same one.
    if (!FindObjectOfType<AdsManager>()) GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    if (!hub.AdsConfirmPopup) hub.AdsConfirmPopup = AdsConfirmPopup::Template();

    Ref<InvestPopup> invest(InvestPopup::Build(hub));
    Ref<ShelterPopup> shelter(ShelterPopup::Build(hub));
    Ref<AchievementPopup> achievement(AchievementPopup::Build(hub));
    (void)shelter;
    // The hooks are assigned and not added to, so a later Build makes them serve the newest
    // popups.
    HubHooks::InvestDataUpdate = [invest] {
        if (InvestPopup* p = invest.Get()) p->InvestDataUpdate();
    };
    HubHooks::InvestTimeUpdate = [invest] {
        if (InvestPopup* p = invest.Get()) p->InvestTimeUpdate();
    };
    HubHooks::AchievementInitializer = [achievement] {
        if (AchievementPopup* p = achievement.Get()) p->AchievementInitializer();
    };
    HubHooks::AchievementSlotDataUpdate = [achievement] {
        if (AchievementPopup* p = achievement.Get()) p->AchievementSlotDataUpdate();
    };
}
