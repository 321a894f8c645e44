/*
 * Shows the current quest on the hub and pays its reward when the claim button is pressed.
 * QuestInfoUpdate is the common redraw: the start, a language change, the hook and a refused claim
 * all lead to it, and it asks QuestRule for the current quest afresh. ClaimQuestReward lets
 * QuestRule settle the claim, then shows the notice, saves, reports the gems and runs the
 * rechecks. Build lays out the panel, fills its references and wires the button.
 */
#include "hub/QuestManager.h"

#include "common/HubUi.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "rules/QuestRule.h"

using namespace engine;

namespace {
// The panel whose redraw the rechecks call reaches.
Ref<QuestManager> hookOwner;
}  // namespace

void QuestManager::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
    // The latest panel to awake takes the hook over; the owner and the function are set together.
    hookOwner = this;
    HubHooks::QuestInfoUpdate = [] {
        if (QuestManager* panel = hookOwner.Get()) panel->QuestInfoUpdate();
    };
}

void QuestManager::OnDestroy() {
    // A panel that has lost the hook to a newer one must not clear it.
    if (hookOwner.Get() != this) return;
    hookOwner.Reset();
    HubHooks::QuestInfoUpdate = nullptr;
}

void QuestManager::Update() {
    // The goal text is drawn with its values; a language switch draws it again.
    int version = LocManager::LanguageVersion();
    if (languageSeen_ != version) {
        languageSeen_ = version;
        QuestInfoUpdate();
    }
}

int QuestManager::CountTotalMissionClear() const {
    const UserData* user = userData.Get();
    return user ? QuestRule::CountTotalMissionClear(*user) : 0;
}

// Not a plain query: the hub's level bar is redrawn first, even when there is no user or no quest
// left, so avoid calling it just to read the answer.
bool QuestManager::IsQuestComplete() {
    if (MainScene* hub = mainScene.Get()) hub->UserLevelInfoUpdate();
    const UserData* user = userData.Get();
    const QuestTableData* row = user && tables ? QuestRule::CurrentQuest(*user, *tables) : nullptr;
    // The row is null whenever the user or the tables are missing, so testing it also guards the
    // dereference of `user`.
    return row && QuestRule::IsComplete(*user, *row);
}

void QuestManager::QuestInfoUpdate() {
    // Recorded here as well as in Update, so a redraw that came another way is not repeated on the
    // next frame for the same language.
    languageSeen_ = LocManager::LanguageVersion();
    UserData* user = userData.Get();
    if (!user || !tables) return;
    const QuestTableData* row = QuestRule::CurrentQuest(*user, *tables);
    if (!row) {
        ShowAllQuestsComplete();
        return;
    }
    LocManager* loc = LocManager::Instance();
    // ShowAllQuestsComplete hides both slots, so an ordinary draw has to bring them back.
    if (QuestGemRewardSlot) QuestGemRewardSlot->SetActive(true);
    if (QuestExpRewardSlot) QuestExpRewardSlot->SetActive(true);
    // The row's index counts from zero and is shown one higher: index 0 reads as 1.
    if (Label_QuestProceed)
        Label_QuestProceed->SetText(Format(loc->Translate("quest_proceed"), row->index + 1));
    if (Label_Quest) {
        // The type is part of the term: "TotalPlayCount" looks up "quest_TotalPlayCount". The two
        // total types also pass the progress, target first, so a target of 10 with 7 plays passes
        // 10, then 7. Other types pass the target alone, and their translations have just that one
        // value to show. A new type that shows progress needs its own branch here.
        std::string f = loc->Translate("quest_" + row->type);
        if (row->type == "TotalPlayCount")
            Label_Quest->SetText(Format(f, row->value, user->totalPlayCount));
        else if (row->type == "TotalMissionClearCount")
            Label_Quest->SetText(Format(f, row->value, CountTotalMissionClear()));
        else
            Label_Quest->SetText(Format(f, row->value));
    }
    if (Label_QuestExpRewardCount)
        Label_QuestExpRewardCount->SetText(std::to_string(row->userlevelexpreward));
    if (Label_QuestGemRewardCount) Label_QuestGemRewardCount->SetText(std::to_string(row->gemreward));
    // Tested once and kept, because the call also redraws the level bar; the button's usability
    // and its colour then cannot disagree.
    bool complete = IsQuestComplete();
    if (Button* b = Button_QuestClaimButton.Get()) {
        b->interactable = complete;
        if (Image* image = b->GetComponent<Image>())
            image->color = complete ? Palette::confirm : Palette::panelLight;
    }
}

// The end state after the last quest: the rewards disappear, while the button stays in view but
// disabled and in its muted colour. The numberless texts replace both the quest number and the
// goal.
void QuestManager::ShowAllQuestsComplete() {
    if (QuestGemRewardSlot) QuestGemRewardSlot->SetActive(false);
    if (QuestExpRewardSlot) QuestExpRewardSlot->SetActive(false);
    if (Button* b = Button_QuestClaimButton.Get()) {
        b->interactable = false;
        if (Image* image = b->GetComponent<Image>()) image->color = Palette::panelLight;
    }
    LocManager* loc = LocManager::Instance();
    if (Label_QuestProceed) Label_QuestProceed->SetText(loc->Translate("quest_allcomplete"));
    if (Label_Quest) Label_Quest->SetText(loc->Translate("quest_comingsoon"));
}

void QuestManager::ClaimQuestReward() {
    UserData* user = userData.Get();
    MainScene* hub = mainScene.Get();
    // A missing hub costs only the notice and the level-up check; without a user or tables nothing
    // is claimed.
    if (!user || !tables) return;
    // The claim tests the quest again: a press that arrives after the goal was lost, or past the last
    // quest, pays nothing.
    QuestRule::Claim claim = QuestRule::ClaimReward(*user, *tables);
    // A refused claim still redraws the panel, so a button that looked usable gets its true state.
    if (!claim) {
        QuestInfoUpdate();
        return;
    }
    if (hub) {
        // The amounts come from the claim's result and not from a fresh lookup of the current
        // quest, so the notice shows what this claim paid.
        RewardNotice::ShowSmall(*hub, "phrase_questcomplete",
                                {{RewardEntry::Kind::Exp, std::to_string(claim.exp)},
                                 {RewardEntry::Kind::Gem, std::to_string(claim.gem)}});
        hub->UserLevelupChecker();
    }
    // The save gets the claim's own record of what changed. The rechecks run last, so the panel
    // and the dots are redrawn after the claim and the level-up check are done.
    user->UpdateServerData(claim.changed);
    AnalyticsManager::ReportGemGet(claim.gem);
    HubHooks::Rechecks();
}

QuestManager* QuestManager::Build(Transform* parent, Vec2 position) {
    const Vec2 size{360, 130};
    Image* panel =
        UiFactory::CreateImage(parent, "QuestPanel", size, Palette::backgroundDeep.WithAlpha(0.88f),
                               UiFactory::RoundedSprite(size, 22));
    panel->rectTransform()->SetAnchoredPosition(position);
    // The backing picture lets touches through to the camp buttons that lie partly under the
    // panel.
    panel->raycastTarget = false;
    Transform* t = &panel->transform();
    auto* quest = panel->gameObject()->AddComponent<QuestManager>();
    // Positions count from the panel's centre. The texts are 240 wide around x = -50 and so span
    // -170 to 70; the claim button, 96 wide around 120, begins at 72 and ends at 168, inside the
    // half width of 180. Widening either one makes them overlap.
    quest->Label_QuestProceed =
        HubUi::Text(t, "Label_QuestProceed", "", Theme::kTextCaption, {-50, -44}, {240, 30}, Palette::gold,
                    FontWeight::ExtraBold, Alignment::MiddleLeft);
    quest->Label_Quest = HubUi::Text(t, "Label_Quest", "", Theme::kTextCaption, {-50, -10}, {240, 44},
                                     Palette::text, FontWeight::Bold, Alignment::MiddleLeft);
    // The two reward slots share a row: this one spans -170 to -60, in line with the texts' left
    // edge, and the gem slot -50 to 60.
    RectTransform* exp = UiFactory::CreateRect(t, "QuestExpRewardSlot", {110, 36}, {-115, 38});
    HubUi::MakeIcon(&exp->transform(), "Image_Exp", HubUi::Icon::Exp, 30, {-38, 0});
    quest->Label_QuestExpRewardCount =
        HubUi::Text(&exp->transform(), "Label_QuestExpRewardCount", "", Theme::kTextCaption, {18, 0},
                    {74, 32}, Palette::text, FontWeight::Bold, Alignment::MiddleLeft);
    quest->QuestExpRewardSlot = exp->gameObject();
    RectTransform* gem = UiFactory::CreateRect(t, "QuestGemRewardSlot", {110, 36}, {5, 38});
    HubUi::MakeIcon(&gem->transform(), "Image_Gem", HubUi::Icon::Gem, 30, {-38, 0});
    quest->Label_QuestGemRewardCount =
        HubUi::Text(&gem->transform(), "Label_QuestGemRewardCount", "", Theme::kTextCaption, {18, 0},
                    {74, 32}, Palette::gemText, FontWeight::Bold, Alignment::MiddleLeft);
    quest->QuestGemRewardSlot = gem->gameObject();
    // The press handler keeps a reference it can test instead of the raw pointer, so a press after
    // the panel is gone does nothing.
    Ref<QuestManager> ref(quest);
    Button* claim =
        UiFactory::CreateTextButton(t, "Button_QuestClaimButton", "", {96, 96}, Palette::panelLight, [ref] {
            if (QuestManager* q = ref.Get()) q->ClaimQuestReward();
        });
    claim->GetComponent<RectTransform>()->SetAnchoredPosition({120, 0});
    // The button is created with an empty text; its label is bound to a term instead, since it
    // carries no values that QuestInfoUpdate would have to fill in.
    if (Label* l = claim->gameObject()->GetComponentInChildren<Label>(true)) {
        LocalizedText::Bind(l, "button_claim");
        l->fontSize = Theme::kTextSmall;
        l->weight = FontWeight::ExtraBold;
    }
    quest->Button_QuestClaimButton = claim;
    return quest;
}
