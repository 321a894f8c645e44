/*
 * Gives each hub its popup templates and its shop, and tells the platform store which gem packs it
 * can sell. Install leaves a builder with HubHooks; when it runs, Build fills the hub's fields and
 * then registers the products and the handler that passes restored purchases to ShopPopup.
 */
#include "services/screens/ServiceScreens.h"

#include "core/DesignData.h"
#include "core/LocManager.h"
#include "engine/util/Format.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "rules/ShopRule.h"
#include "services/screens/ArtifactChestInfoPopup.h"
#include "services/screens/NickNamePopup.h"
#include "services/screens/PurchaseConfirmPopup.h"
#include "services/screens/RankingPopup.h"
#include "services/screens/ShopPopup.h"

namespace {

// The gem packs the store sells, by their store product id, with the price the store shows.
void RegisterStoreProducts() {
    if (!platform::Platform::HasCurrent()) return;
    const DesignTables* tables = DesignData::Tables();
    if (!tables) return;
    platform::Store& store = platform::Platform::Current().store();
    for (const ShopTableData& row : tables->shopTable.dataArray) {
        // The product id is what later leads from a store transaction back to its table row, so a
        // gem row without one cannot be offered.
        if (row.type != "Gem" || row.aosid.empty()) continue;
        store.AddProduct({row.aosid,
                          engine::Format(LocManager::Instance()->Translate(row.name), row.productamount),
                          "$" + ShopRule::PriceText(row)});
    }
    store.SetRestoreHandler(
        [](const platform::StoreTransaction& t) { return ShopPopup::GrantStorePurchase(t); });
}

}  // namespace

void ServiceScreens::Build(MainScene& hub) {
    hub.RankingPopup = RankingPopup::Template();
    hub.NickNamePopup = NickNamePopup::Template();
    hub.PurchaseConfirmPopup = PurchaseConfirmPopup::Template();
    hub.ArtifactChestInfo = ArtifactChestInfoPopup::Template();
    // Unlike the templates above, the shop is a live object under the canvas. A hub without a
    // canvas gets none, and building the same hub again keeps the shop it has.
    if (hub.Canvas && !hub.ShopPopup) hub.ShopPopup = ShopPopup::Create(&hub.Canvas->transform());
    RegisterStoreProducts();
}

void ServiceScreens::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    HubHooks::AddBuilder([](MainScene& hub) { Build(hub); });
}
