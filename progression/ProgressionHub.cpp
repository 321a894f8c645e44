#include "progression/ProgressionHub.h"

#include "common/HubUi.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/AchievementPopup.h"
#include "progression/CampUi.h"
#include "progression/InvestPopup.h"
#include "progression/ShelterPopup.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"

using namespace engine;
using UI = CampUi;

namespace {

Template HubAdsConfirmPopup() {
    return {"AdsConfirmPopup", [](GameObject& root) {
                root.AddComponent<RectTransform>()->Stretch();
                auto* popup = root.AddComponent<AdsConfirmPopup>();
                Transform* t = &root.transform();
                UiFactory::CreateBackdrop(t, "Backdrop");
                Image* panel = UiFactory::CreatePanel(t, "Panel", {560, 560});
                Transform* p = &panel->transform();
                LocalizedText::Bind(HubUi::Text(p, "Label_Title", "", Theme::kTextTitle, {0, -210}, {520, 70},
                                                Palette::text, FontWeight::ExtraBold),
                                    "popup_ads_title");
                RectTransform* frame = UiFactory::CreateRect(p, "RewardFrame", {500, 170}, {0, -40});
                auto* row = frame->gameObject()->AddComponent<HorizontalLayoutGroup>();
                row->spacing = 16;
                row->childAlignment = Alignment::MiddleCenter;
                popup->RewardFrame = frame->gameObject();
                popup->Button_AdsWatch = LocalizedText::Bind(
                    UiFactory::CreateTextButton(p, "Button_AdsWatch", "", {380, 96}, Palette::gem),
                    "popup_ads_watch");
                popup->Button_AdsWatch->GetComponent<RectTransform>()->SetAnchoredPosition({0, 110});
                Ref<GameObject> self(&root);
                LocalizedText::Bind(
                    UiFactory::CreateTextButton(p, "Button_Close", "", {380, 88}, Palette::panelLight,
                                                [self] {
                                                    if (GameObject* o = self.Get()) o->SetActive(false);
                                                }),
                    "popup_ads_close")
                    ->GetComponent<RectTransform>()
                    ->SetAnchoredPosition({0, 220});
            }};
}

}  // namespace

void ProgressionHub::Register() {
    static bool added = false;
    if (added) return;
    added = true;
    HubHooks::AddBuilder(&ProgressionHub::Build);
}

void ProgressionHub::Build(MainScene& hub) {
    // One ad manager per scene; the hub's other ad offers use the same one.
    if (!FindObjectOfType<AdsManager>()) GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    if (!hub.AdsConfirmPopup) hub.AdsConfirmPopup = HubAdsConfirmPopup();

    Ref<InvestPopup> invest(InvestPopup::Build(hub));
    Ref<ShelterPopup> shelter(ShelterPopup::Build(hub));
    Ref<AchievementPopup> achievement(AchievementPopup::Build(hub));
    (void)shelter;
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
