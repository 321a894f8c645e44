// The shop: gem packs sold for money through the platform store, and gold, action points and artifact
// chests sold for gems, from the rows of the shop table, on three tab panels (packages, the normal
// products, gems). A persistent object of the hub: while shown, the hub's compact top bar replaces its
// damage labels and the character's balloon. It sorts the table and builds its rows once, at its first
// start. Gem-priced products are confirmed in a confirm popup; a chest's artifacts are revealed one at a
// time in the large reward frame. The purchases themselves are ShopRule's; this screen binds the widgets,
// saves what changed and shows the notices.
//
// A completed store purchase is granted by `GrantStorePurchase`, which is also the store's handler of
// purchases that completed in an earlier run and were never granted. It answers whether it granted: a
// purchase of a product the shop no longer sells (or one that cannot be checked with the server now)
// stays in the store's ledger for the next start, and the player is told that a purchase is waiting.
#pragma once

#include <vector>

#include "core/tables/ShopTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace platform {
struct StoreTransaction;
}
class DesignTables;
class MainScene;
class UserData;
struct ShopPurchase;

class ShopPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> PackagePanel, NormalPanel, GemPanel;
    engine::Ref<engine::GameObject> Package, ArtifactChest, Gem, Gold, ActionPoint;
    engine::Template PackageSlot, ArtifactChestSlot, GemSlot, GoldSlot, ActionPointSlot;
    std::vector<ShopTableData> packageList, artifactChestList, gemList, goldList, actionPointList;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowNormalPanel();
    void ShowGemPanel();
    void ShowPackagePanel();
    void SortShopTable();
    void ProductDataRefresh();

    void PurchaseGold(int productIndex);
    void PurchaseActionPoint(int productIndex);
    void PurchaseArtifactChest(int productIndex);
    void PurchasePackage(int productIndex);
    // The gem row's store button.
    void PurchaseGemPack(int productIndex);
    static void FailGemPurchase();
    // Grants a completed store purchase of a gem pack (now or from an earlier run); false when it waits.
    static bool GrantStorePurchase(const platform::StoreTransaction& transaction);
    static void TellPurchaseWaiting();

    // The shop as a hub object under `parent`, hidden.
    static engine::GameObject* Create(engine::Transform* parent);

private:
    // Opens the confirm popup of row r; `confirm` runs on its buy button with the popup.
    void OpenConfirm(const ShopTableData& row, const std::string& productText,
                     std::function<void(class PurchaseConfirmPopup&)> confirm);
    void ConfirmGemPriced(PurchaseConfirmPopup& popup, int productIndex, bool gold);
    void ConfirmChest(PurchaseConfirmPopup& popup, int productIndex);
    static void Splash(const std::string& term);
    engine::Routine PurchaseArifactSequence(std::vector<int> artifacts, std::vector<bool> firstObtained);
    void ShowPanel(const engine::Ref<engine::GameObject>& panel);

    engine::RoutineHandle reveal_;
};
