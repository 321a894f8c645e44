/*
 * Shows one investment as either a countdown or a pair of claim buttons, and builds the row that
 * holds both views. InvestTimeUpdate gets the timer from InvestRule and stores the outcome in
 * `ready`; InvestSlotDataUpdate reads that flag to pick the view and fills in name, amounts and
 * icon. investIndex ties the row to its table entry and to the user's claim time, so it must be
 * set before either runs. The row grants nothing itself: InvestPopup attaches the claim listeners
 * to its buttons.
 */
#include "progression/InvestSlot.h"

#include "common/HubUi.h"
#include "core/BigIntConverter.h"
#include "core/DesignData.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/TimeConverter.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Log.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "progression/CampUi.h"
#include "rules/InvestRule.h"

using namespace engine;
using UI = CampUi;

void InvestSlot::Awake() {
    // Only lookups that do not depend on investIndex belong here, since InvestPopup assigns the
    // index after Instantiate has returned.
    InvestTablesInitialize();
}

void InvestSlot::Start() {
    InvestTimeUpdate();
    InvestSlotDataUpdate();
}

void InvestSlot::InvestTablesInitialize() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
}

void InvestSlot::InvestTimeUpdate() {
    // Repeated on each tick, so a row made before the user data or the tables were available
    // starts working once they are.
    InvestTablesInitialize();
    UserData* user = userData.Get();
    if (!user || !tables) return;
    InvestRule::Timer t = InvestRule::Time(*user, *tables, investIndex, MainScene::clock());
    // A stamp that does not read back is never ready at once: the wait starts from now, and the new stamp
    // is saved.
    if (t.unreadable) {
        // Copied before the restamp, because the warning has to quote the text that the restamp
        // replaces.
        const std::string stamp = user->investLastTime[static_cast<size_t>(investIndex)];
        if (RuleResult<> restamped = InvestRule::RestampUnreadable(*user, investIndex, MainScene::clock())) {
            Log::Warning("investment " + std::to_string(investIndex) + ": unreadable claim time \"" + stamp +
                         "\"; the wait starts over from now");
            user->UpdateServerData(restamped.changed);
        }
    }
    // These figures come from the timer read before any restamp; a new stamp shows from the next
    // call on.
    investRequiredSeconds = t.requiredSeconds;
    investElapsedSeconds = t.elapsedSeconds;
    ready = t.ready;
    // The label shows what is left: with 3600 seconds required and 900 elapsed it gets 2700.
    UI::SetText(Label_RequiredTime, TimeConverter::SecondToTime(
                                        static_cast<float>(investRequiredSeconds - investElapsedSeconds)));
    // A row with no waiting time shows a full gauge, and the test also keeps a zero out of the
    // division.
    UI::SetGauge(Slider_Gauge, investRequiredSeconds > 0
                                   ? static_cast<float>(investElapsedSeconds / investRequiredSeconds)
                                   : 1.f);
    // Only the ready state is drawn from here, again on each tick while it lasts, together with
    // the hub's notice checks. The way back to the countdown is not taken here: after a claim
    // InvestPopup rebuilds the rows and draws each one itself.
    if (ready) {
        InvestSlotDataUpdate();
        HubHooks::Run(HubHooks::AllNotiChecker);
    }
}

void InvestSlot::InvestSlotDataUpdate() {
    UserData* user = userData.Get();
    // Unlike InvestTimeUpdate this makes no lookup of its own, so it draws nothing until Awake or
    // a tick has found the user data and the tables.
    if (!user || !tables || investIndex < 0 ||
        static_cast<size_t>(investIndex) >= tables->investTable.dataArray.size())
        return;
    const InvestTableData& row = tables->investTable.dataArray[static_cast<size_t>(investIndex)];
    // The key follows the row number, so row 2 reads popup_invest_2. The claim times in the user
    // data go by the same number, so reordering the table would give rows other names and other
    // timers.
    LocalizedText::Bind(Label_Name.Get(), "popup_invest_" + std::to_string(investIndex));
    UI::Show(ClaimStatus, ready);
    UI::Show(CooltimeStatus, !ready);
    // Both amounts come from the rule, so the second is not worked out here as twice the first.
    // The ad offer gets its figure from the same call, which keeps the button and the offer in
    // step.
    int once = InvestRule::Amount(*user, *tables, investIndex, false);
    int twice = InvestRule::Amount(*user, *tables, investIndex, true);
    // Gold goes through BigIntConverter, while other types are printed as plain digits: 12 gems
    // give "x12".
    if (row.rewardtype == "Gold") {
        UI::SetText(Label_ClaimAmount, "x" + BigIntConverter::BigIntToString(once));
        UI::SetText(Label_AdsClaimAmount, "x" + BigIntConverter::BigIntToString(twice));
    } else {
        UI::SetText(Label_ClaimAmount, "x" + std::to_string(once));
        UI::SetText(Label_AdsClaimAmount, "x" + std::to_string(twice));
    }
    engine::SpritePtr icon = ResourceManager::Load("ResIcon/" + row.iconname);
    for (Image* image : {Image_ClaimResIcon.Get(), Image_AdsClaimResIcon.Get()})
        if (image) image->sprite = icon;
}

Template InvestSlot::Template() {
    // The template carries a function that builds the row on the root it is given. Texts and icons
    // stay empty there, because the row's index is not known yet.
    return engine::Template{
        "InvestSlot", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {620, 176};
            auto* slot = root.AddComponent<InvestSlot>();
            Transform* t = &root.transform();
            Image* back = UiFactory::CreateImage(t, "Back", {620, 176}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({620, 176}));
            // The background takes no pointer hits, leaving them to the buttons.
            back->raycastTarget = false;
            slot->Label_Name = HubUi::Text(t, "Label_Name", "", Theme::kTextLarge, {-120, -52}, {360, 56},
                                           Palette::text, FontWeight::ExtraBold, Alignment::MiddleLeft);
            // This icon hangs on the row itself and not on the claim view, so it stays visible
            // during the countdown; the ad button's icon comes and goes with its button.
            slot->Image_ClaimResIcon =
                UiFactory::CreateImage(t, "Image_ClaimResIcon", {72, 72}, Color::White());
            slot->Image_ClaimResIcon->rectTransform()->SetAnchoredPosition({-262, 30});

            // Waiting: the countdown over its gauge.
            RectTransform* wait = UiFactory::CreateRect(t, "CooltimeStatus", {600, 110}, {60, 30});
            slot->CooltimeStatus = wait->gameObject();
            Slider* gauge = UiFactory::CreateSlider(&wait->transform(), "Slider_Gauge", {380, 30},
                                                    Palette::confirm, Palette::gaugeBack);
            gauge->GetComponent<RectTransform>()->SetAnchoredPosition({0, 26});
            slot->Slider_Gauge = gauge;
            slot->Label_RequiredTime =
                HubUi::Text(&wait->transform(), "Label_RequiredTime", "", Theme::kTextBody, {0, -12},
                            {380, 44}, Palette::textMuted, FontWeight::Bold);

            // Ready: a plain claim and a doubled one behind an ad.
            RectTransform* claim = UiFactory::CreateRect(t, "ClaimStatus", {600, 110}, {60, 30});
            // Both views have the same size and place, which works because InvestSlotDataUpdate
            // shows exactly one of them.
            slot->ClaimStatus = claim->gameObject();
            slot->Button_NormalClaim = UiFactory::CreateTextButton(&claim->transform(), "Button_NormalClaim",
                                                                   "", {220, 96}, Palette::confirm);
            slot->Button_NormalClaim->GetComponent<RectTransform>()->SetAnchoredPosition({-90, 10});
            slot->Label_ClaimAmount =
                slot->Button_NormalClaim->gameObject()->GetComponentInChildren<Label>(true);
            slot->Button_AdsClaim = UiFactory::CreateTextButton(&claim->transform(), "Button_AdsClaim", "",
                                                                {220, 96}, Palette::gem);
            slot->Button_AdsClaim->GetComponent<RectTransform>()->SetAnchoredPosition({150, 10});
            // Fetched before Caption_Ad adds another Label under this button, so the search can
            // only find the amount.
            slot->Label_AdsClaimAmount =
                slot->Button_AdsClaim->gameObject()->GetComponentInChildren<Label>(true);
            slot->Image_AdsClaimResIcon = UiFactory::CreateImage(
                &slot->Button_AdsClaim->transform(), "Image_AdsClaimResIcon", {34, 34}, Color::White());
            slot->Image_AdsClaimResIcon->rectTransform()->SetAnchoredPosition({-86, -28});
            HubUi::Text(&slot->Button_AdsClaim->transform(), "Caption_Ad", "AD", Theme::kTextCaption,
                        {80, -30}, {60, 30}, Palette::text, FontWeight::ExtraBold);
            slot->Button_AdsLoading =
                LocalizedText::Bind(UiFactory::CreateTextButton(&claim->transform(), "Button_AdsLoading", "",
                                                                {220, 96}, Palette::panel),
                                    "word_loading");
            // Same size and position as Button_AdsClaim, so it covers that button whole while
            // InvestPopup::Update shows it; move or resize the two together.
            slot->Button_AdsLoading->GetComponent<RectTransform>()->SetAnchoredPosition({150, 10});
            slot->Button_AdsLoading->interactable = false;
            // A new row starts in the countdown view, until InvestSlotDataUpdate chooses by
            // `ready`.
            claim->gameObject()->SetActive(false);
        }};
}
