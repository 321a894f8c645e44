/*
 * Builds the shop's widgets in code and carries a purchase from a row's button to the saved
 * result. Create makes the card, tabs, panels and row templates; Start later sorts the shop table
 * into lists and instantiates the rows, whose buttons call a Purchase method with the product
 * index. Gem-priced rows go on through OpenConfirm to a Confirm method, which lets ShopRule do the
 * buying, saves the changes and shows the reward. Gem packs go to the platform store instead, and
 * its answers come back to static functions that need no living shop.
 */
#include "services/screens/ShopPopup.h"

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "common/RewardSlot.h"
#include "core/AnalyticsManager.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UserData.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "hub/ActionPointSlot.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"
#include "hub/RewardNotice.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "rules/ShopRule.h"
#include "services/screens/ArtifactChestSlot.h"
#include "services/screens/GemSlot.h"
#include "services/screens/GoldSlot.h"
#include "services/screens/PackageSlot.h"
#include "services/screens/PurchaseConfirmPopup.h"

using namespace engine;

namespace {

// The sections in Panel take their width from this too, so rows and their containers stay equally
// wide.
constexpr Vec2 kRowSize{640, 132};

void PlayFX(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX(name);
}

// The look every product row shares: the icon on the left, the name and description, the price button on
// the right (a gem in front of gem prices).
struct RowParts {
    Label* name = nullptr;
    Label* description = nullptr;
    Image* icon = nullptr;
    Label* price = nullptr;
    Button* buy = nullptr;
};

// Positions count from the row's centre, with y growing downwards. Across the 640 units the icon
// covers -302 to -198, the texts -190 to 120 and the button 133 to 303; the name fills -48 to 0 in
// height and the description 0 to 56. Widening one part means moving its neighbour.
RowParts BuildRow(GameObject& root, bool gemPrice) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->sizeDelta = kRowSize;
    Image* back = root.AddComponent<Image>();
    back->color = Palette::panelLight;
    back->sprite = UiFactory::RoundedSprite(kRowSize, 18);
    Transform* t = &root.transform();
    RowParts parts;
    parts.icon = UiFactory::CreateImage(t, "Image_Icon", {104, 104}, Color::White());
    parts.icon->GetComponent<RectTransform>()->SetAnchoredPosition({-250, 0});
    // The name keeps to one line above the description, which keeps to two: a long name or description
    // ("Artifact Chest Bundle of 10") is drawn smaller rather than over its neighbour.
    parts.name = HubUi::Text(t, "Label_Name", "", Theme::kTextLarge, {-35, -24}, {310, 48}, Palette::text,
                             FontWeight::ExtraBold, Alignment::MiddleLeft);
    parts.name->wrap = false;
    parts.name->overflow = Label::Overflow::Shrink;
    parts.description = HubUi::Text(t, "Label_Description", "", Theme::kTextSmall, {-35, 28}, {310, 56},
                                    Palette::textMuted, FontWeight::Regular, Alignment::MiddleLeft);
    parts.description->overflow = Label::Overflow::Shrink;
    // A gem price sits on a dark button, where the violet gem stands out beside the white figure.
    parts.buy = UiFactory::CreateTextButton(t, "Button_Purchase", "", {170, 88},
                                            gemPrice ? Palette::backgroundDeep : Palette::confirm);
    parts.buy->GetComponent<RectTransform>()->SetAnchoredPosition({218, 0});
    if (gemPrice) HubUi::MakeIcon(&parts.buy->transform(), "Image_Gem", HubUi::Icon::Gem, 48, {-52, 0});
    // With a gem icon the figure moves right and gets narrower: the 48-wide icon at -52 ends at
    // -28 and the 104-wide label at 26 starts at -26, so they do not overlap. Without the icon the
    // label takes nearly the whole button.
    parts.price =
        HubUi::Text(&parts.buy->transform(), "Label_Price", "", Theme::kTextTitle, {gemPrice ? 26.f : 0.f, 0},
                    {gemPrice ? 104.f : 160.f, 56}, Palette::text, FontWeight::ExtraBold);
    parts.price->wrap = false;
    parts.price->overflow = Label::Overflow::Shrink;
    return parts;
}

// Works by field name alone: a slot type needs these three fields but no common base class. The
// name and description are left to the callers, because not all slots have the same ones.
template <typename Slot>
void Bind(Slot& slot, const RowParts& parts) {
    slot.Image_Icon = parts.icon;
    slot.Label_Price = parts.price;
    slot.Button_Purchase = parts.buy;
}

Template ChestRow() {
    return Template{"ArtifactChestSlot", [](GameObject& root) {
                        RowParts parts = BuildRow(root, true);
                        auto* slot = root.AddComponent<::ArtifactChestSlot>();
                        Bind(*slot, parts);
                        slot->Label_Name = parts.name;
                        slot->Label_Description = parts.description;
                        // The chest's picture opens the hub's explanation of chests; a "?" marks it.
                        parts.icon->gameObject()->AddComponent<Button>()->onClick.AddListener([] {
                            if (MainScene* hub = MainScene::Instance()) hub->ShowArtifactChestInfoPopup();
                        });
                        Image* mark = UiFactory::CreateImage(&parts.icon->transform(), "Mark_Info", {36, 36},
                                                             Palette::backgroundDeep,
                                                             MakeShapeSprite("Dot", SpriteShape::Circle));
                        mark->rectTransform()->SetAnchoredPosition({40, 40});
                        // The mark lies over the corner of the picture; as it takes no raycasts, a
                        // tap on it still reaches the picture's button.
                        mark->raycastTarget = false;
                        HubUi::Text(&mark->transform(), "Label", "?", Theme::kTextCaption, {0, 0}, {36, 36},
                                    Palette::text, FontWeight::ExtraBold);
                    }};
}
// The gold and action-point rows: one line of name and amount beside the icon, no description.
template <class Slot>
Template OneLineRow(const char* name) {
    return Template{name, [](GameObject& root) {
                        RowParts parts = BuildRow(root, true);
                        auto* slot = root.AddComponent<Slot>();
                        Bind(*slot, parts);
                        slot->Label_Name = parts.name;
                        // BuildRow leaves space for a description below the name. These rows have
                        // none, so the name moves to the vertical middle and the unused label is
                        // switched off.
                        parts.name->GetComponent<RectTransform>()->SetAnchoredPosition({-35, 0});
                        parts.description->gameObject()->SetActive(false);
                    }};
}
Template GoldRow() {
    return OneLineRow<::GoldSlot>("GoldSlot");
}
Template ActionPointRow() {
    return OneLineRow<::ActionPointSlot>("ActionPointSlot");
}
Template GemRow() {
    return Template{"GemSlot", [](GameObject& root) {
                        RowParts parts = BuildRow(root, false);
                        auto* slot = root.AddComponent<::GemSlot>();
                        Bind(*slot, parts);
                        slot->Label_Name = parts.name;
                        slot->Label_Description = parts.description;
                        // The button shows a dash until a price text is set on the label.
                        parts.price->SetText("-");
                    }};
}
Template PackageRow() {
    return Template{"PackageSlot", [](GameObject& root) {
                        RowParts parts = BuildRow(root, false);
                        auto* slot = root.AddComponent<::PackageSlot>();
                        Bind(*slot, parts);
                        slot->Label_Name = parts.name;
                        slot->Label_Description0 = parts.description;
                        // The package's three lines share the room below its name, one line each.
                        parts.description->GetComponent<RectTransform>()->SetAnchoredPosition({-35, 16});
                        parts.description->GetComponent<RectTransform>()->sizeDelta = {310, 30};
                        parts.description->wrap = false;
                        slot->Label_Description1 = HubUi::Text(
                            &root.transform(), "Label_Description1", "", Theme::kTextCaption, {-35, 48},
                            {310, 30}, Palette::textMuted, FontWeight::Regular, Alignment::MiddleLeft);
                        slot->Label_Description1->wrap = false;
                        slot->Label_Description1->overflow = Label::Overflow::Shrink;
                        // This third line stands under the price button, not under the other two:
                        // the button ends at 44, the label covers 45 to 65, and the row's edge is
                        // at 66.
                        slot->Label_Description2 =
                            HubUi::Text(&root.transform(), "Label_Description2", "", Theme::kTextCaption,
                                        {218, 55}, {170, 20}, Palette::textMuted, FontWeight::Regular);
                        slot->Label_Description2->wrap = false;
                        slot->Label_Description2->overflow = Label::Overflow::Shrink;
                    }};
}

}  // namespace

// The user and the hub are held as Refs and fetched again with Get at each use, because either may
// be gone by then. The table pointer can be null, so the methods that read it check it first.
void ShopPopup::Awake() {
    userData = UserData::Instance();
    tables = DesignData::Tables();
    mainScene = MainScene::Instance();
}

// The order matters: ProductDataRefresh builds its rows from the lists that SortShopTable fills.
// Ending on the normal panel also hides the other two, which Create leaves as they were built.
void ShopPopup::Start() {
    SortShopTable();
    ProductDataRefresh();
    ShowNormalPanel();
}

// OnDisable undoes exactly these changes, so an object added to one of the two must be added to
// the other. Parts the hub does not have are skipped.
void ShopPopup::OnEnable() {
    if (MainScene* hub = mainScene.Get()) {
        if (hub->SimpleTop) hub->SimpleTop->SetActive(true);
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(false);
    }
}

void ShopPopup::OnDisable() {
    // The reveal is stopped before the early return below, so it ends on every way out, including
    // when the shop is destroyed.
    StopRoutine(reveal_);
    // When the engine unloads or this object is being destroyed, the hub's widgets are not
    // switched back on, since they may be going away as well.
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    if (MainScene* hub = mainScene.Get()) {
        if (hub->SimpleTop) hub->SimpleTop->SetActive(false);
        for (auto* o : {hub->MainSceneDamageLabel.Get(), hub->PlayerEmotion.Get()})
            if (o) o->SetActive(true);
    }
}

void ShopPopup::ShowPanel(const Ref<GameObject>& panel) {
    // Panels are compared by address, so exactly the given one stays active. An empty panel
    // reference matches none of them and hides all three.
    for (auto* p : {PackagePanel.Get(), NormalPanel.Get(), GemPanel.Get()})
        if (p) p->SetActive(p == panel.Get());
}
void ShopPopup::ShowNormalPanel() {
    ShowPanel(NormalPanel);
}
void ShopPopup::ShowGemPanel() {
    ShowPanel(GemPanel);
}
void ShopPopup::ShowPackagePanel() {
    ShowPanel(PackagePanel);
}

// The lists hold copies of the rows, in table order, which is also the order on screen. Clearing
// them first lets the method run again without doubling entries; without tables they stay empty,
// and a row of any other type is left out.
void ShopPopup::SortShopTable() {
    packageList.clear();
    artifactChestList.clear();
    gemList.clear();
    goldList.clear();
    actionPointList.clear();
    if (!tables) return;
    for (const ShopTableData& row : tables->shopTable.dataArray) {
        if (row.type == "Package")
            packageList.push_back(row);
        else if (row.type == "ArtifactChest")
            artifactChestList.push_back(row);
        else if (row.type == "Gem")
            gemList.push_back(row);
        else if (row.type == "Gold")
            goldList.push_back(row);
        else if (row.type == "ActionPoint")
            actionPointList.push_back(row);
    }
}

// Can be called again after the lists change: each container is emptied before its rows are made,
// so no row appears twice. A missing container skips its whole section, a failed instantiation
// only its row.
void ShopPopup::ProductDataRefresh() {
    Ref<ShopPopup> self(this);
    auto section = [&](const Ref<GameObject>& container, const Template& slotTemplate,
                       const std::vector<ShopTableData>& list, void (ShopPopup::*purchase)(int)) {
        GameObject* parent = container.Get();
        if (!parent) return;
        DestroyChildren(parent);
        for (const ShopTableData& row : list) {
            GameObject* go = Instantiate(slotTemplate, &parent->transform());
            if (!go) continue;
            // Copied out of the row because the click listener outlives this loop, and the lists
            // may be refilled before the button is pressed.
            const int index = row.index;
            Button* buy = nullptr;
            // Each row template carries one kind of slot, so one of these five tests matches and
            // supplies the button. The leading :: is needed because the class has Template members
            // with the same names as the slot types, and they would hide the types here.
            if (auto* s = go->GetComponent<::ArtifactChestSlot>())
                s->productIndex = index, buy = s->Button_Purchase.Get();
            if (auto* s = go->GetComponent<::GoldSlot>())
                s->productIndex = index, buy = s->Button_Purchase.Get();
            if (auto* s = go->GetComponent<::ActionPointSlot>())
                s->productIndex = index, buy = s->Button_Purchase.Get();
            if (auto* s = go->GetComponent<::GemSlot>())
                s->productIndex = index, buy = s->Button_Purchase.Get();
            if (auto* s = go->GetComponent<::PackageSlot>())
                s->productIndex = index, buy = s->Button_Purchase.Get();
            // The listener keeps the handler as a member pointer together with the index: a gold
            // row with index 7 calls PurchaseGold(7). It holds a Ref rather than this, so a click
            // after the shop is gone does nothing.
            if (buy)
                buy->onClick.AddListener([self, purchase, index] {
                    if (ShopPopup* shop = self.Get()) (shop->*purchase)(index);
                });
        }
    };
    // Each line ties a container to its template, list and handler; a new product type needs a
    // line here, a list in SortShopTable and a slot test above.
    section(ArtifactChest, ArtifactChestSlot, artifactChestList, &ShopPopup::PurchaseArtifactChest);
    section(Gold, GoldSlot, goldList, &ShopPopup::PurchaseGold);
    section(ActionPoint, ActionPointSlot, actionPointList, &ShopPopup::PurchaseActionPoint);
    section(Gem, GemSlot, gemList, &ShopPopup::PurchaseGemPack);
    section(Package, PackageSlot, packageList, &ShopPopup::PurchasePackage);
}

// Static, and so it asks for the current hub instead of using the member: FailGemPurchase calls it
// from store callbacks that have no shop object.
void ShopPopup::Splash(const std::string& term) {
    if (MainScene* hub = MainScene::Instance())
        hub->ShowSplashMessage_Outgame_Large(LocManager::Instance()->Translate(term));
}

// Gives up quietly when the hub, its canvas or the popup template is missing, in which case
// nothing is bought. The popup does not close by itself on a press here; the confirm function
// decides that.
void ShopPopup::OpenConfirm(const ShopTableData& row, const std::string& productText,
                            std::function<void(PurchaseConfirmPopup&)> confirm) {
    MainScene* hub = mainScene.Get();
    if (!hub || !hub->PurchaseConfirmPopup || !hub->Canvas) return;
    GameObject* go = Instantiate(hub->PurchaseConfirmPopup, &hub->Canvas->transform());
    auto* popup = go ? go->GetComponent<PurchaseConfirmPopup>() : nullptr;
    if (!popup) return;
    PlayFX("PopupOpen");
    if (popup->Label_Product) popup->Label_Product->SetText(productText);
    if (popup->Label_Price) popup->Label_Price->SetText(std::to_string(ShopRule::GemPrice(row)));
    if (popup->Image_Product)
        popup->Image_Product->sprite = ResourceManager::Load("ShopIcon/" + row.icon_image);
    // The listener reaches the popup through a Ref and keeps its own copy of the confirm function,
    // since the parameter is gone once this method returns.
    Ref<PurchaseConfirmPopup> ref(popup);
    if (popup->Button_Purchase)
        popup->Button_Purchase->onClick.AddListener([ref, confirm] {
            if (PurchaseConfirmPopup* p = ref.Get()) confirm(*p);
        });
}

void ShopPopup::PurchaseGold(int productIndex) {
    UserData* user = userData.Get();
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    if (!row || !user) return;
    // The gold depends on the player as well as on the row, so it is worked out when the popup
    // opens. The action-point row below shows its fixed product amount and needs no player for
    // that.
    const long long gold = ShopRule::GoldAmount(*user, *tables, *row);
    Ref<ShopPopup> self(this);
    OpenConfirm(*row, Format(LocManager::Instance()->Translate(row->name), gold),
                [self, productIndex](PurchaseConfirmPopup& p) {
                    if (ShopPopup* shop = self.Get()) shop->ConfirmGemPriced(p, productIndex, true);
                });
}

void ShopPopup::PurchaseActionPoint(int productIndex) {
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    if (!row) return;
    Ref<ShopPopup> self(this);
    OpenConfirm(*row, Format(LocManager::Instance()->Translate(row->name), row->productamount),
                [self, productIndex](PurchaseConfirmPopup& p) {
                    if (ShopPopup* shop = self.Get()) shop->ConfirmGemPriced(p, productIndex, false);
                });
}

void ShopPopup::PurchaseArtifactChest(int productIndex) {
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    if (!row) return;
    Ref<ShopPopup> self(this);
    // The name is shown without Format, as a chest row's text takes no amount.
    OpenConfirm(*row, LocManager::Instance()->Translate(row->name),
                [self, productIndex](PurchaseConfirmPopup& p) {
                    if (ShopPopup* shop = self.Get()) shop->ConfirmChest(p, productIndex);
                });
}

void ShopPopup::PurchasePackage(int) {}

// Shared by gold and action points, which differ only in the rule called and in the reward shown.
// ShopRule checks and changes the player's data first; everything after the ok check runs for a
// completed purchase only.
void ShopPopup::ConfirmGemPriced(PurchaseConfirmPopup& popup, int productIndex, bool gold) {
    UserData* user = userData.Get();
    if (!user || !tables) return;
    ShopPurchase bought = gold ? ShopRule::BuyGold(*user, *tables, productIndex)
                               : ShopRule::BuyActionPoint(*user, *tables, productIndex);
    // A refusal leaves the confirm popup open. Lack of gems is the one reason the player is told
    // about; any other ends here without a message.
    if (bought.refusal == ShopPurchase::Refusal::NotEnoughGem) Splash("warning_notenoughgem");
    if (!bought.ok()) return;
    popup.Hide();
    // Only the parts the rule reports as changed are sent, and that happens before the labels and
    // the notice are brought up to date.
    user->UpdateServerData(bought.changed);
    AnalyticsManager::ReportGemSpent(bought.price);
    HubHooks::Rechecks();
    if (MainScene* hub = mainScene.Get()) {
        hub->UserLevelInfoUpdate();
        hub->ActionPointUpdate();
        RewardEntry entry;
        entry.kind = gold ? RewardEntry::Kind::Gold : RewardEntry::Kind::ActionPoint;
        // The notice takes its count from the purchase result, not from the text of the confirm
        // popup, so it shows what was really added.
        entry.count = std::to_string(gold ? bought.gold : bought.actionPoint);
        RewardNotice::ShowSmall(*hub, "phrase_purchasecomplete", {entry});
    }
}

void ShopPopup::ConfirmChest(PurchaseConfirmPopup& popup, int productIndex) {
    UserData* user = userData.Get();
    const int inventorySize = DesignData::Limits().inventorySize;
    if (!user || !tables) return;
    // The inventory limit and the random source are passed in, so the rule itself depends on
    // neither global. A full inventory is a refusal of its own, with its own message; as the
    // result holds a single refusal, at most one of the two messages appears.
    ShopPurchase bought =
        ShopRule::BuyArtifactChest(*user, *tables, productIndex, inventorySize, Random::Global());
    if (bought.refusal == ShopPurchase::Refusal::InventoryFull) Splash("warning_notenoughinventory");
    if (bought.refusal == ShopPurchase::Refusal::NotEnoughGem) Splash("warning_notenoughgem");
    if (!bought.ok()) return;
    popup.Hide();
    user->UpdateServerData(bought.changed);
    AnalyticsManager::ReportGemSpent(bought.price);
    HubHooks::Rechecks();
    if (MainScene* hub = mainScene.Get()) hub->UserLevelInfoUpdate();
    // An earlier reveal is stopped before its handle is overwritten. Otherwise two sequences could
    // run together, and OnDisable could stop only the newer one.
    StopRoutine(reveal_);
    reveal_ = StartRoutine(PurchaseArifactSequence(bought.artifacts, bought.firstObtained));
}

// The artifacts are already in the inventory and the books; the reveal only shows them, one at a time.
// Closing the frame (or hiding the shop) ends it.
Routine ShopPopup::PurchaseArifactSequence(std::vector<int> artifacts, std::vector<bool> firstObtained) {
    // Both lists are taken by value so that the coroutine owns them: the purchase result in
    // ConfirmChest is destroyed while the reveal is still waiting between entries.
    MainScene* hub = mainScene.Get();
    if (!hub || !tables) co_return;
    ::RewardFrame* frame = RewardNotice::OpenLarge(*hub, "phrase_purchasecomplete");
    if (!frame) co_return;
    Ref<::RewardFrame> frameRef(frame);
    for (size_t j = 0; j < artifacts.size(); ++j) {
        ::RewardFrame* f = frameRef.Get();
        // The frame and the hub are fetched again on each pass, because either can disappear
        // during the wait at the end of the loop. A frame that exists but is hidden ends the
        // reveal too.
        MainScene* h = mainScene.Get();
        if (!f || !h || !f->gameObject()->activeInHierarchy()) co_return;
        RewardEntry shown;
        shown.kind = RewardEntry::Kind::Artifact;
        shown.artifact = artifacts[j];
        // A flag list shorter than the artifact list is allowed; artifacts past its end count as
        // not first.
        shown.first = j < firstObtained.size() && firstObtained[j];
        GameObject* entry = RewardNotice::AddEntry(*h, f->RewardSlot.Get(), shown);
        HubHooks::Rechecks();
        PlayFX("ShelterCard");
        if (entry) Tweens::ShakeScale(entry->transform(), 0.2f, 1.f, 10, 90.f, true);
        // Spaces the entries a tenth of a second apart: with ten artifacts the last one appears
        // about 0.9 seconds after the first.
        co_await WaitSeconds(0.1);
    }
}

// A missing row and a missing platform get the same failure message as a purchase the store turns
// down.
void ShopPopup::PurchaseGemPack(int productIndex) {
    const ShopTableData* row = tables ? ShopRule::Row(*tables, productIndex) : nullptr;
    if (!row || !platform::Platform::HasCurrent()) {
        FailGemPurchase();
        return;
    }
    // Neither callback captures the shop, so the store may answer after the shop is gone. What
    // GrantStorePurchase returns goes back to the store, which learns from it whether the purchase
    // is settled.
    platform::Platform::Current().store().Purchase(
        row->aosid, [](const platform::StoreTransaction& t) { return GrantStorePurchase(t); },
        [](const std::string& product, const std::string& reason) {
            // The store's reason goes to the log only; the player sees one general message.
            Log::Info("Purchase of " + product + " not completed: " + reason);
            FailGemPurchase();
        });
}

void ShopPopup::FailGemPurchase() {
    Splash("warning_purchasefail");
}

// Tells the player that a paid purchase is kept and waits for a later start: once, while the notice is up.
void ShopPopup::TellPurchaseWaiting() {
    MainScene* hub = MainScene::Instance();
    if (!hub) return;
    // Serves as the notice's identity: a small frame that is open for some other reward has a
    // different title and does not hold this notice back.
    const std::string text = LocManager::Instance()->Translate("phrase_purchasewaiting");
    if (GameObject* up = FindGameObject("RewardFrame_Small(Clone)"))
        if (auto* frame = up->GetComponent<RewardFrame_Small>();
            frame && frame->Label_Name && frame->Label_Name->text == text)
            return;
    // Opened with no rewards, which leaves the body free. The frame is then found by its object
    // name, the same one as in the check above, so renaming the template would break both lookups.
    RewardNotice::ShowSmall(*hub, "phrase_purchasewaiting", {});
    // The small frame's body holds the explanation where its rewards would be.
    GameObject* up = FindGameObject("RewardFrame_Small(Clone)");
    auto* frame = up ? up->GetComponent<RewardFrame_Small>() : nullptr;
    if (!frame || !frame->RewardSlot) return;
    Label* detail = HubUi::Text(&frame->RewardSlot->transform(), "Label_Detail",
                                LocManager::Instance()->Translate("phrase_purchasewaiting_detail"),
                                Theme::kTextBody, {}, {480, 190}, Palette::text, FontWeight::Regular);
    detail->overflow = Label::Overflow::Shrink;
}

// The receipt check comes first: a purchase whose gems reached the server in an earlier run (the app
// stopped before the ledger was marked) is only marked now. The gems are saved with the purchase's
// receipt, so the server keeps both or neither and never takes the same purchase twice.
bool ShopPopup::GrantStorePurchase(const platform::StoreTransaction& transaction) {
    UserData* user = UserData::Instance();
    const DesignTables* t = DesignData::Tables();
    std::optional<int> row = t ? ShopRule::GemRowOfProduct(*t, transaction.productId) : std::nullopt;
    const std::string what = "Purchase " + transaction.transactionId + " of " + transaction.productId;
    // Granting needs the player, a table row for the product, the player's loaded server row and a
    // platform. The row has a value only when the tables exist, so the later use of the table
    // pointer is covered by this test as well.
    if (!user || !row || user->serverRowInDate().empty() || !platform::Platform::HasCurrent()) {
        Log::Error(what + " cannot be granted now (" +
                   (row ? "the player's row is not loaded" : "no gem pack of the shop sells it") +
                   "); it waits for a later start");
        TellPurchaseWaiting();
        return false;
    }
    platform::BackendResult check =
        platform::Platform::Current().backend().CheckPurchaseGranted(transaction.transactionId);
    // A failed check says nothing about whether the gems were saved, so nothing is granted on it;
    // the answer false keeps the purchase for another try.
    if (!check.IsSuccess()) {
        Log::Error(what + " cannot be checked now; it waits for a later start: " + check.ToString());
        TellPurchaseWaiting();
        return false;
    }
    // A reply without this field counts as not granted. When it is true, the method reports
    // success without adding gems or showing a notice.
    if (check.GetJson().value("granted", false)) {
        Log::Info(what + " was granted before");
        return true;
    }
    ShopPurchase granted = ShopRule::GrantGemPack(*user, *t, *row);
    // The rule can still refuse; the purchase then waits just as it does after a failed check.
    if (!granted.ok()) {
        TellPurchaseWaiting();
        return false;
    }
    Log::Info(what + " granted: " + std::to_string(granted.gem) + " gems");
    user->UpdateServerData(granted.changed, transaction.transactionId);
    AnalyticsManager::ReportGemGet(granted.gem);
    HubHooks::Rechecks();
    // The gems are already granted and sent for saving by now, so a missing hub costs only the
    // notice and the result is still true.
    if (MainScene* hub = MainScene::Instance()) {
        hub->UserLevelInfoUpdate();
        RewardEntry entry;
        entry.kind = RewardEntry::Kind::Gem;
        entry.count = std::to_string(granted.gem);
        RewardNotice::ShowSmall(*hub, "phrase_purchasecomplete", {entry});
    }
    return true;
}

namespace {

// The button is made with an empty text because Bind supplies the words for the term. Tabs are 210
// wide, and the callers place them 220 apart, which leaves gaps of 10.
Button* Tab(Transform* parent, const std::string& name, const std::string& term, float x,
            std::function<void()> click) {
    Button* b = LocalizedText::Bind(
        UiFactory::CreateTextButton(parent, name, "", {210, 80}, Palette::panelLight, std::move(click)),
        term);
    b->GetComponent<RectTransform>()->SetAnchoredPosition({x, -440});
    return b;
}

// A tab panel: a scroll view whose content holds, per section, a heading and the section's container.
GameObject* Panel(Transform* parent, const std::string& name,
                  const std::vector<std::pair<std::string, Ref<GameObject>*>>& sections) {
    // The view is 900 high and centred at 60, so it covers -390 to 510. The tabs, 80 high at -440,
    // end at -400, just above it.
    ScrollView* view = UiFactory::CreateScrollView(parent, name, {680, 900}, true, 12);
    view->GetComponent<RectTransform>()->SetAnchoredPosition({0, 60});
    Transform* content = &view->content->transform();
    // Each section carries the address of the Ref that is to receive its container; it is written
    // before Panel returns and not kept. An empty term leaves out the heading.
    for (const auto& [term, container] : sections) {
        if (!term.empty())
            LocalizedText::Bind(HubUi::Text(content, "Heading", "", Theme::kTextTitle, {}, {640, 56},
                                            Palette::gold, FontWeight::ExtraBold, Alignment::MiddleLeft),
                                term);
        // Starts with no height; fitHeight lets the layout grow with the rows that
        // ProductDataRefresh adds later.
        RectTransform* box = UiFactory::CreateRect(content, "Section", {kRowSize.x, 0});
        auto* layout = box->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->spacing = 10;
        layout->fitHeight = true;
        *container = box->gameObject();
    }
    return view->gameObject();
}

}  // namespace

GameObject* ShopPopup::Create(Transform* parent) {
    GameObject* root = GameObject::Create("ShopPopup", parent);
    auto* rect = root->AddComponent<RectTransform>();
    rect->Stretch();
    // Hidden before the component is added, because Start builds rows from the templates and
    // containers that are set only further down.
    root->SetActive(false);
    auto* shop = root->AddComponent<ShopPopup>();
    shop->ArtifactChestSlot = ChestRow();
    shop->GoldSlot = GoldRow();
    shop->ActionPointSlot = ActionPointRow();
    shop->GemSlot = GemRow();
    shop->PackageSlot = PackageRow();
    PopupCard card = PopupCard::On(*root, {700, 1150}, PopupCard::Backdrop::Blocks);
    card.At({0, 50});
    Transform* c = card.panel();
    card.Title("menu_shop", Theme::kTextLarge, {0, -540}, {400, 60});
    card.Close({290, -535});
    // The tab buttons hold this Ref, so a press does nothing once the shop is gone.
    Ref<ShopPopup> ref(shop);
    Tab(c, "Button_Package", "shop_tab_package", -220, [ref] {
        if (ShopPopup* s = ref.Get()) s->ShowPackagePanel();
    });
    Tab(c, "Button_Normal", "shop_tab_normal", 0, [ref] {
        if (ShopPopup* s = ref.Get()) s->ShowNormalPanel();
    });
    Tab(c, "Button_Gem", "shop_tab_gem", 220, [ref] {
        if (ShopPopup* s = ref.Get()) s->ShowGemPanel();
    });
    // The sections are filled through pointers to the shop's own fields, so the containers are in
    // place as soon as each panel is made, ready for ProductDataRefresh.
    shop->NormalPanel = Panel(c, "NormalPanel",
                              {{"shop_section_artifactchest", &shop->ArtifactChest},
                               {"shop_section_gold", &shop->Gold},
                               {"shop_section_actionpoint", &shop->ActionPoint}});
    shop->GemPanel = Panel(c, "GemPanel", {{"shop_section_gem", &shop->Gem}});
    shop->PackagePanel = Panel(c, "PackagePanel", {{"shop_section_package", &shop->Package}});
    return root;
}
