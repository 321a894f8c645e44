/*
 * Builds the offer's object tree in code and ties its lifetime to being hidden. The template
 * stores the reward frame and watch button in the component, so an opener can fill them in after
 * creating a copy. Closing goes through the card's hide, and the disable that follows does the
 * clean-up.
 */
#include "services/AdsConfirmPopup.h"

#include "common/PopupCard.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

void AdsConfirmPopup::OnDisable() {
    // A disable caused by destruction or engine unloading ends here, so the decoration stays
    // untouched and no second Destroy is issued.
    if (gameObject()->IsDestroying() || Engine::Current().IsUnloading()) return;
    // Read at hide time, so the opener can set it after creation; an unset or vanished decoration
    // is skipped.
    if (!isGameSceneScene)
        if (GameObject* d = hubDecoration.Get()) d->SetActive(true);
    Destroy(gameObject());
}

Template AdsConfirmPopup::Template() {
    return engine::Template{
        "AdsConfirmPopup", [](GameObject& root) {
            root.AddComponent<RectTransform>()->Stretch();
            auto* popup = root.AddComponent<AdsConfirmPopup>();
            // The backdrop only holds the touches back: the offer is answered with one of its buttons.
            PopupCard card = PopupCard::On(root, {560, 560}, PopupCard::Backdrop::Blocks);
            Transform* p = card.panel();
            card.Title("popup_ads_title", Theme::kTextTitle, {0, -210}, {520, 70});
            // Three 150-wide items with 16 spacing take 482 of the 500 width.
            RectTransform* frame = UiFactory::CreateRect(p, "RewardFrame", {500, 170}, {0, -40});
            auto* row = frame->gameObject()->AddComponent<HorizontalLayoutGroup>();
            row->spacing = 16;
            row->childAlignment = Alignment::MiddleCenter;
            popup->RewardFrame = frame->gameObject();
            // No click handler is passed here, unlike the close button below.
            popup->Button_AdsWatch = LocalizedText::Bind(
                UiFactory::CreateTextButton(p, "Button_AdsWatch", "", {380, 96}, Palette::gem),
                "popup_ads_watch");
            popup->Button_AdsWatch->GetComponent<RectTransform>()->SetAnchoredPosition({0, 110});
            LocalizedText::Bind(
                UiFactory::CreateTextButton(p, "Button_Close", "", {380, 88}, Palette::panelLight, card.hide),
                "popup_ads_close")
                ->GetComponent<RectTransform>()
                ->SetAnchoredPosition({0, 220});
        }};
}
