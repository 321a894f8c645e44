/*
 * Draws one achievement row from the player's data and turns a press of its claim button into a
 * gem reward. Each refresh asks AchievementRule::State once and paints the labels, gauge and
 * buttons from that single answer, so the row does no progress arithmetic of its own. A claim lets
 * the rule change the player first, then sends the changed part to the server, shows the notice,
 * redraws and reports the gems. Whoever instantiates the template has to set achievementIndex and
 * achievmentType before the first refresh, since the rule call and the description term depend on
 * them.
 */
#include "progression/AchievementList.h"

#include "common/HubUi.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "progression/CampUi.h"
#include "rules/AchievementRule.h"

using namespace engine;
using UI = CampUi;

// Runs at the start of both the refresh and the claim, so the row needs no Awake and works with
// the instances that exist at that moment. The callers test the results, as a missing player or
// table set makes them return without touching the widgets.
void AchievementList::AchievementSlotInitializer() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
}

void AchievementList::AchievementSlotDataUpdate() {
    AchievementSlotInitializer();
    UserData* user = userData.Get();
    if (!user || !tables) return;
    AchievementRule::Row row = AchievementRule::State(*user, *tables, achievementIndex);
    achievementStep = row.step;
    if (row.finished) {
        // This goes one way: the normal branch below does not switch these objects on again, so it
        // counts on a finished ladder staying finished. Label_Count stays visible, because it
        // carries the max word from here on.
        for (Label* l : {Label_Description.Get(), Label_Reward.Get(), Label_Reward_Black.Get()})
            if (l) l->gameObject()->SetActive(false);
        if (Slider* s = Slide_Gauge.Get()) s->gameObject()->SetActive(false);
        UI::Show(Button_Reward, false);
        UI::Show(Button_Proceeding, false);
        UI::Show(Button_Max, true);
        LocalizedText::Bind(Label_Count.Get(), "word_max");
        return;
    }
    UI::SetText(Label_Reward, std::to_string(row.gemReward));
    UI::SetText(Label_Reward_Black, std::to_string(row.gemReward));
    // The type is part of the text key, so a new achievement type also needs a text under
    // "achievement_" plus its name, with a place for the condition.
    LocalizedText::Bind(Label_Description.Get(), "achievement_" + achievmentType,
                        LocalizedText::Formatted(row.condition));
    UI::SetText(Label_Count, Format("{0}/{1}", row.value, row.condition));
    UI::SetGauge(Slide_Gauge, row.gauge);
    // These two conditions are opposites and the max button is off, so exactly one of the three
    // buttons, which share one position, is showing after a refresh.
    UI::Show(Button_Reward, row.claimable);
    UI::Show(Button_Proceeding, !row.claimable);
    UI::Show(Button_Max, false);
}

void AchievementList::RewardClaim() {
    AchievementSlotInitializer();
    UserData* user = userData.Get();
    if (!user || !tables) return;
    AchievementRule::Claim claim = AchievementRule::ClaimReward(*user, *tables, achievementIndex);
    if (!claim.ok()) {
        // The rule refused, so the button on show was out of date. The redraw corrects it, and
        // nothing is sent or reported.
        AchievementSlotDataUpdate();
        return;
    }
    // ClaimReward has already changed the player in memory here; this passes on what it lists as
    // changed. The notice below needs the hub, but the claim stands without it.
    user->UpdateServerData(claim.changed);
    if (MainScene* hub = mainScene.Get())
        RewardNotice::ShowSmall(*hub, "phrase_achievementcomplete",
                                {{RewardEntry::Kind::Gem, std::to_string(claim.gems), -1}});
    // Has to follow the claim, so that the row shows the step after the one just paid instead of
    // offering the same reward again.
    AchievementSlotDataUpdate();
    HubHooks::Rechecks();
    AnalyticsManager::ReportGemGet(claim.gems);
}

Template AchievementList::Template() {
    return engine::Template{
        "AchievementList", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {620, 150};
            auto* row = root.AddComponent<AchievementList>();
            Transform* t = &root.transform();
            Image* back = UiFactory::CreateImage(t, "Back", {620, 150}, Palette::panelLight,
                                                 UiFactory::RoundedSprite({620, 150}));
            back->raycastTarget = false;
            HubUi::MakeIcon(t, "Image_Gem", HubUi::Icon::Gem, 52, {-258, -18});
            row->Label_Reward = HubUi::Text(t, "Label_Reward", "", Theme::kTextBody, {-258, 34}, {90, 40},
                                            Palette::gemText, FontWeight::ExtraBold);
            row->Label_Reward_Black = HubUi::Text(t, "Label_Reward_Black", "", Theme::kTextBody, {190, 0},
                                                  {80, 40}, Palette::textDark, FontWeight::ExtraBold);
            row->Label_Description =
                HubUi::Text(t, "Label_Description", "", Theme::kTextBody, {-20, -36}, {380, 48},
                            Palette::text, FontWeight::Bold, Alignment::MiddleLeft);
            Slider* gauge =
                UiFactory::CreateSlider(t, "Slide_Gauge", {330, 26}, Palette::gem, Palette::gaugeBack);
            gauge->GetComponent<RectTransform>()->SetAnchoredPosition({-45, 14});
            row->Slide_Gauge = gauge;
            row->Label_Count = HubUi::Text(t, "Label_Count", "", Theme::kTextSmall, {-20, 48}, {380, 36},
                                           Palette::textMuted, FontWeight::Bold, Alignment::MiddleLeft);
            // The button's callback holds a Ref and tests it, so a press that arrives after the
            // row is gone does nothing.
            Ref<AchievementList> self(row);
            row->Button_Reward = LocalizedText::Bind(
                UiFactory::CreateTextButton(t, "Button_Reward", "", {150, 96}, Palette::confirm,
                                            [self] {
                                                if (AchievementList* r = self.Get()) r->RewardClaim();
                                            }),
                "button_claim");
            row->Button_Reward->GetComponent<RectTransform>()->SetAnchoredPosition({225, 0});
            row->Label_Reward_Black->gameObject()->SetActive(false);
            row->Button_Proceeding = LocalizedText::Bind(
                UiFactory::CreateTextButton(t, "Button_Proceeding", "", {150, 96}, Palette::panel),
                "button_proceeding");
            row->Button_Proceeding->GetComponent<RectTransform>()->SetAnchoredPosition({225, 0});
            // This button and the max button are status marks in the claim button's place: they
            // have no callback and take no presses.
            row->Button_Proceeding->interactable = false;
            row->Button_Max = LocalizedText::Bind(
                UiFactory::CreateTextButton(t, "Button_Max", "", {150, 96}, Palette::gold), "word_max");
            row->Button_Max->GetComponent<RectTransform>()->SetAnchoredPosition({225, 0});
            row->Button_Max->interactable = false;
            // Off until a refresh finds the ladder finished; otherwise it would cover the other
            // two at the same spot.
            row->Button_Max->gameObject()->SetActive(false);
        }};
}
