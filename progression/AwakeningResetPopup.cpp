/*
 * Asks for confirmation of an awakening reset and carries it out. `Start` shows the gem price, the
 * user level and a preview of the gold refund; `ResetAwakening` has the rule do the reset, then
 * redraws the awakening screen through `ParentPopup`, saves, reports the gems, shows the refund
 * notice and destroys the popup. `refundGold` first holds the preview and is replaced by the
 * rule's actual result.
 */
#include "progression/AwakeningResetPopup.h"

#include "common/PopupCard.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "hub/Temp_PlayerStats.h"
#include "progression/AwakeningPopup.h"
#include "progression/ProgressionUi.h"
#include "rules/AwakeningRule.h"

using namespace engine;

void AwakeningResetPopup::Awake() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
}

// Works out the preview without resetting anything, stores it in `refundGold` and logs it with the
// level sum. Returns 0 when the user or the tables are absent, leaving `refundGold` as it was.
int AwakeningResetPopup::ComputeResetRefund() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    if (!user || !tables) return 0;
    refundGold = AwakeningRule::ResetRefund(*user, *tables);
    Log::Info("awakening reset refund: " + std::to_string(refundGold) + " gold for " +
              std::to_string(AwakeningRule::LevelSum(*user)) + " levels");
    return refundGold;
}

void AwakeningResetPopup::Start() {
    UserData* user = userData.Get();
    if (!user) return;
    if (Label_Price) Label_Price->SetText(std::to_string(resetGemPrice));
    if (Label_Description_1)
        LocalizedText::Bind(Label_Description_1, "popup_awakeningreset_description_1",
                            LocalizedText::Formatted(user->userLevel));
    // The preview is computed as part of this binding, so it is not run or logged if the label is
    // absent.
    if (Label_Description_2)
        LocalizedText::Bind(Label_Description_2, "popup_awakeningreset_description_2",
                            LocalizedText::Formatted(refundRatio, ComputeResetRefund()));
}

void AwakeningResetPopup::OnDisable() {
    // `ResetAwakening` destroys the popup itself; this guard keeps the hiding that may follow from
    // requesting it again.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

void AwakeningResetPopup::ResetAwakening() {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    // The check for a destruction under way stops a second press after a successful reset from
    // running the reset again.
    if (!user || !tables || gameObject()->IsDestroying()) return;
    // The refund is what the levels cost now, not what the popup showed when it opened.
    AwakeningRule::Reset r = AwakeningRule::ResetAll(*user, *tables);
    // On a refusal the popup stays open and nothing is saved, reported or redrawn.
    if (!r.ok()) {
        ProgressionUi::Splash(AwakeningRule::RefusalTerm(r.refusal));
        return;
    }
    // Replaces the preview, so the notice below names the amount the rule actually returned.
    refundGold = r.refundGold;
    // The rule has already changed the user data, so the parent reads the new levels here. Without
    // a parent the reset still completes.
    if (AwakeningPopup* parent = ParentPopup.Get()) {
        parent->AwakeningInfoUpdate();
        parent->AwakeningSlotInstantiate();
    }
    user->UpdateServerData(r.changed);
    // Reached only after the rule has accepted the reset, so a refused attempt is not reported as
    // spending.
    AnalyticsManager::ReportGemSpent(resetGemPrice);
    HubHooks::Rechecks();
    if (MainScene* hub = mainScene.Get()) {
        RewardNotice::ShowSmall(*hub, "phrase_awakeningresetcomplete",
                                {RewardEntry{RewardEntry::Kind::Gold, std::to_string(refundGold), -1}});
        if (Temp_PlayerStats* stats = hub->temp_PlayerStats.Get()) stats->PlayerStatsUpdate();
    }
    // Kept last, after the final use of this popup's members.
    Destroy(gameObject());
}

Template AwakeningResetPopup::Template() {
    return engine::Template{
        "AwakeningResetPopup", [](GameObject& root) {
            auto* popup = root.AddComponent<AwakeningResetPopup>();
            Image* card = PopupCard::Titled(root, "popup_awakeningreset_title", {600, 620}).card;
            Transform* c = &card->transform();
            popup->Label_Description_1 =
                HubUi::Text(c, "Label_Description_1", "", Theme::kTextBody, {0, -120}, {520, 110},
                            Palette::text, FontWeight::Regular);
            popup->Label_Description_2 = HubUi::Text(c, "Label_Description_2", "", Theme::kTextBody, {0, 10},
                                                     {520, 110}, Palette::gold, FontWeight::Bold);
            Button* confirm = ProgressionUi::TextButton(c, "Button_Confirm", "button_awakeningreset",
                                                        {320, 110}, {0, 200}, Palette::gem);
            // Moves the caption aside for the price pill, and runs before the price label exists
            // so that the search finds the caption.
            if (Label* l = confirm->gameObject()->GetComponentInChildren<Label>(true))
                l->rectTransform()->SetAnchoredPosition({0, -20});
            Transform* pill = ProgressionUi::PricePill(&confirm->transform(), HubUi::Icon::Gem, 160);
            popup->Label_Price = HubUi::Text(pill, "Label_Price", "", Theme::kTextBody, {14, 0}, {110, 40},
                                             Palette::text, FontWeight::ExtraBold);
            Ref<AwakeningResetPopup> self(popup);
            // Holds a tested `Ref` instead of a raw pointer, so a late click on a destroyed popup
            // is ignored.
            confirm->onClick.AddListener([self] {
                if (AwakeningResetPopup* p = self.Get()) p->ResetAwakening();
            });
        }};
}
