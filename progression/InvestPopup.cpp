/*
 * Drives the investment screen: it builds one row per table entry, keeps countdowns and ad covers
 * current, and turns button presses into claims. The hub holds the list of rows, `_InvestSlot`,
 * whose positions match the table, so a plain row index carries the choice from button to claim.
 * Both claim buttons end in ClaimNormal: the plain one calls it directly, the ad one gets there
 * through ClaimAds, the offer's watch button and AdsRewardRoutine. The user data is the source for
 * what the rows show, which is why a successful claim ends in a rebuild and not in edits to single
 * labels.
 */
#include "progression/InvestPopup.h"

#include <algorithm>

#include "common/HubUi.h"
#include "core/AnalyticsManager.h"
#include "core/BackButtonManager.h"
#include "core/DesignData.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Random.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardNotice.h"
#include "progression/CampUi.h"
#include "progression/InvestSlot.h"
#include "rules/InvestRule.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"

using namespace engine;
using UI = CampUi;

void InvestPopup::Awake() {
    InvestTablesInitialize();
}

void InvestPopup::InvestTablesInitialize() {
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
}

void InvestPopup::ShowHubParts(bool popupShown) {
    UI::ShowHubParts(mainScene.Get(), popupShown, true);
}

void InvestPopup::OnEnable() {
    ShowHubParts(true);
    // The rows are built at the first showing; later showings keep them, since the hub's tick and
    // each claim bring them up to date. `built_` stays false when the hub, the tables or the list
    // were not there, so the next showing tries again.
    if (!built_) InvestDataUpdate();
}

void InvestPopup::OnDisable() {
    // The hub parts come back only on a plain hide. While the engine unloads or this object is
    // being destroyed, the hub's own objects may be going too, so they are left alone.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    ShowHubParts(false);
}

// The ad buttons sit under their loading cover while no ad is loaded.
void InvestPopup::Update() {
    MainScene* hub = mainScene.Get();
    if (!hub) return;
    for (const Ref<GameObject>& ref : hub->_InvestSlot)
        if (GameObject* row = ref.Get())
            if (auto* slot = row->GetComponent<::InvestSlot>())
                UI::Show(slot->Button_AdsLoading, !AdsManager::isAdsLoaded);
}

void InvestPopup::InvestDataUpdate() {
    InvestTablesInitialize();
    MainScene* hub = mainScene.Get();
    const DesignTables* tables = DesignData::Tables();
    GameObject* list = InvestList.Get();
    if (!hub || !tables || !list) return;
    built_ = true;
    size_t rows = tables->investTable.dataArray.size();
    // Sized first with empty references so that entry i belongs to table row i: if row 2 of 5
    // fails to instantiate, entry 2 stays empty and entries 3 and 4 keep their places. The loops
    // over this list therefore test each reference.
    hub->_InvestSlot.assign(rows, Ref<GameObject>());
    DestroyChildren(list);
    Ref<InvestPopup> self(this);
    for (size_t i = 0; i < rows; ++i) {
        GameObject* row = Instantiate(InvestSlot, &list->transform());
        // The leading `::` is needed: inside this class the field InvestSlot hides the class of
        // the same name.
        auto* slot = row ? row->GetComponent<::InvestSlot>() : nullptr;
        if (!slot) continue;
        hub->_InvestSlot[i] = row;
        int index = static_cast<int>(i);
        // Must be set before the two refresh calls below, which find the row's timer and table
        // entry by it.
        slot->investIndex = index;
        if (Button* b = slot->Button_NormalClaim.Get())
            b->onClick.AddListener([self, index] {
                if (InvestPopup* p = self.Get()) p->ClaimNormal(index, false);
            });
        if (Button* b = slot->Button_AdsClaim.Get())
            b->onClick.AddListener([self, index] {
                if (InvestPopup* p = self.Get()) p->ClaimAds(index);
            });
        // The order matters, because the first call sets `ready` and the second reads it. The
        // second is needed as well, since the first redraws only a row that is ready.
        slot->InvestTimeUpdate();
        slot->InvestSlotDataUpdate();
    }
}

void InvestPopup::InvestTimeUpdate() {
    MainScene* hub = mainScene.Get();
    if (!hub) return;
    for (const Ref<GameObject>& ref : hub->_InvestSlot)
        if (GameObject* row = ref.Get())
            if (auto* slot = row->GetComponent<::InvestSlot>()) slot->InvestTimeUpdate();
}

void InvestPopup::ClaimNormal(int row, bool doubled) {
    UserData* user = userData.Get();
    const DesignTables* tables = DesignData::Tables();
    MainScene* hub = mainScene.Get();
    if (!user || !tables || !hub) return;
    // `doubled` is true only when the ad routine calls. The result is held in a local, so it is
    // still at hand for the notice after the rows have been rebuilt.
    InvestRule::Claim claim = InvestRule::ClaimReward(*user, *tables, DesignData::Limits(), row, doubled,
                                                      Random::Global(), MainScene::clock());
    if (!claim.ok()) {
        hub->ShowSplashMessage_Outgame_Large(UI::Tr(claim.refusal));
        return;
    }
    if (!claim.changed.empty()) user->UpdateServerData(claim.changed);
    if (claim.rewardType == "Gem") AnalyticsManager::ReportGemGet(claim.amount);
    // The rebuild reads the user data the claim has just changed, which takes the claimed row from
    // its buttons back to its countdown.
    InvestDataUpdate();
    HubHooks::Rechecks();

    std::vector<RewardEntry> entries;
    std::string title;
    if (claim.rewardType == "Artifact") {
        title = "phrase_investcomplete_artifact";
        // The rule raised each new kind's book entry at its first draw: that copy is the new one.
        std::vector<int> unseen = claim.newArtifacts;
        for (int a : claim.artifacts) {
            // Each match is used up, so only the first copy is marked. With artifacts 7, 7, 3 and
            // newArtifacts 7, the first 7 is flagged and erased from `unseen`; the second 7 and
            // the 3 find nothing and stay unflagged.
            auto it = std::find(unseen.begin(), unseen.end(), a);
            bool first = it != unseen.end();
            if (first) unseen.erase(it);
            entries.push_back({RewardEntry::Kind::Artifact, "", a, first});
        }
    } else if (claim.rewardType == "Gold" || claim.rewardType == "ActionPoint" || claim.rewardType == "Gem") {
        RewardEntry::Kind kind = claim.rewardType == "Gold"  ? RewardEntry::Kind::Gold
                                 : claim.rewardType == "Gem" ? RewardEntry::Kind::Gem
                                                             : RewardEntry::Kind::ActionPoint;
        title = claim.rewardType == "Gold"  ? "phrase_investcomplete_gold"
                : claim.rewardType == "Gem" ? "phrase_investcomplete_gem"
                                            : "phrase_investcomplete_actionpoint";
        entries.push_back({kind, std::to_string(claim.amount), -1});
    }
    // Any other reward type leaves the title empty: the claim has been saved by then, but no
    // notice appears.
    if (!title.empty()) RewardNotice::ShowSmall(*hub, title, entries);
}

void InvestPopup::ClaimAds(int row) {
    UserData* user = userData.Get();
    const DesignTables* loaded = DesignData::Tables();
    MainScene* hub = mainScene.Get();
    if (!user || !loaded || !hub) return;
    const DesignTables& tables = *loaded;
    // Tested before the table is indexed below; the negative case has to be caught before the cast
    // to size_t turns it into a huge number.
    if (row < 0 || static_cast<size_t>(row) >= tables.investTable.dataArray.size()) return;
    // A claim that the grant would refuse (action points full, inventory full) is refused before any ad.
    std::string refusal = InvestRule::Refusal(*user, tables, DesignData::Limits(), row, MainScene::clock());
    if (!refusal.empty()) {
        hub->ShowSplashMessage_Outgame_Large(UI::Tr(refusal));
        return;
    }
    const std::string& type = tables.investTable.dataArray[static_cast<size_t>(row)].rewardtype;
    // Only types the mapping below can name get an offer. Without this test an unknown type would
    // fall through to the last branch and be shown as gems.
    if (type != "Gold" && type != "ActionPoint" && type != "Artifact" && type != "Gem") return;
    if (!hub->AdsConfirmPopup || !hub->Canvas) return;
    GameObject* offerObject = Instantiate(hub->AdsConfirmPopup, &hub->Canvas->transform());
    auto* offer = offerObject ? offerObject->GetComponent<::AdsConfirmPopup>() : nullptr;
    if (!offer) return;
    offer->isGameSceneScene = false;
    offer->hubDecoration = Decoration;
    UI::Show(Decoration, false);
    if (GameObject* frame = offer->RewardFrame.Get()) {
        DestroyChildren(frame);
        RewardEntry::Kind kind = type == "Gold"          ? RewardEntry::Kind::Gold
                                 : type == "ActionPoint" ? RewardEntry::Kind::ActionPoint
                                 : type == "Artifact"    ? RewardEntry::Kind::Artifact
                                                         : RewardEntry::Kind::Gem;
        // The preview asks for the doubled amount, the one AdsRewardRoutine claims. The -1 stands
        // where ClaimNormal puts an artifact's number, as no particular artifact is known before
        // the claim.
        RewardNotice::AddEntry(*hub, frame,
                               {kind, std::to_string(InvestRule::Amount(*user, tables, row, true)), -1});
    }
    if (Button* watch = offer->Button_AdsWatch.Get()) {
        // The ad is shown first, then the wait for it begins; a claim that became refusable meanwhile
        // shows no ad.
        Ref<InvestPopup> self(this);
        Ref<GameObject> offerRef(offerObject);
        watch->onClick.AddListener([self, row, offerRef] {
            InvestPopup* p = self.Get();
            if (!p) return;
            // Looked up again at the press, because the offer can stay open for any length of time
            // and the claim's state may have changed meanwhile.
            UserData* u = p->userData.Get();
            const DesignTables* t = DesignData::Tables();
            MainScene* h = p->mainScene.Get();
            if (!u || !t || !h) return;
            std::string why = InvestRule::Refusal(*u, *t, DesignData::Limits(), row, MainScene::clock());
            if (!why.empty()) {
                h->ShowSplashMessage_Outgame_Large(UI::Tr(why));
            } else {
                if (AdsManager* ads = AdsManager::Instance()) ads->Show();
                // The wait runs on this screen's component and not on the offer, which is hidden
                // right after in either branch.
                p->WaitAdsReward(row);
            }
            UI::Show(offerRef, false);
        });
    }
    if (BackButtonManager* back = BackButtonManager::Instance()) back->AddActivePopupList(offerObject);
}

void InvestPopup::WaitAdsReward(int row) {
    StartRoutine(AdsRewardRoutine(row));
}

// Only the ad of this press pays: a completion still set from an earlier ad is forgotten first. The wait
// ends when the ad has closed, paid out or failed to show; it pays at most once.
Routine InvestPopup::AdsRewardRoutine(int row) {
    AdsManager::ForgetStaleCompletion();
    while (AdsManager::IsWaitingForAd()) co_await EndOfFrame();
    if (!AdsManager::isWatchingComplete) co_return;
    // The flag is static, so it is cleared before the grant; left set, it could be taken for the
    // result of a later ad.
    AdsManager::isWatchingComplete = false;
    ClaimNormal(row, true);
}

InvestPopup* InvestPopup::Build(MainScene& hub) {
    if (!hub.Canvas) return nullptr;
    UI::Frame f = UI::Screen(&hub.Canvas->transform(), "InvestPopup", "menu_invest", {680, 1000}, 60);
    // The screen is still hidden here, so the fields below are filled before its first showing,
    // when InvestDataUpdate needs the list and the row template.
    auto* popup = f.root->AddComponent<InvestPopup>();
    RectTransform* deco = UiFactory::CreateRect(f.panel, "Decoration", {680, 120}, {0, -380});
    HubUi::MakeIcon(&deco->transform(), "Fire", HubUi::Icon::Power, 64, {-250, 0});
    HubUi::MakeIcon(&deco->transform(), "Coin", HubUi::Icon::Gold, 56, {250, 0});
    popup->Decoration = deco->gameObject();
    RectTransform* list = UiFactory::CreateRect(f.panel, "InvestList", {620, 780}, {0, 90});
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->childAlignment = Alignment::UpperCenter;
    popup->InvestList = list->gameObject();
    popup->InvestSlot = InvestSlot::Template();
    hub.InvestPopup = f.root;
    return popup;
}
