// The platform store for real-money products (gem packs), simulated. Products are known by id. A purchase
// opens a confirmation (a full-screen overlay; headless, a test confirms or cancels it); a confirmed purchase
// completes with a new transaction id that is written to a ledger before it is delivered. The handler that
// receives a completed transaction answers whether it granted the goods, and only a grant marks the
// ledger's row granted: a delivery of a transaction already granted is dropped, and one that completed but
// was not granted (the handler could not grant it, or the app stopped in between) stays in the ledger as
// it is and is handed to the restore handler at the next start. The handler itself makes sure that a
// transaction it granted once is not granted again if the app stops before the ledger is marked (the
// game's server keeps the receipt with the goods). Every answer runs from Tick on the main thread, never
// inside Purchase, Confirm or Cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SqliteDb;

struct StoreProduct {
    std::string id;
    std::string title;
    std::string price;  // shown price text
};

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
};

class Store {
public:
    // True when the goods were granted (or had been already); false leaves the purchase waiting.
    using OnComplete = std::function<bool(const StoreTransaction&)>;
    using OnFailed = std::function<void(const std::string& productId, const std::string& reason)>;

    Store();
    ~Store();
    // Opens (creating) the transaction ledger in the database at `path`.
    bool Open(const std::string& path);
    void Close();

    void AddProduct(const StoreProduct& product);
    std::optional<StoreProduct> Product(const std::string& id) const;

    // Starts a purchase. An unknown product, or a second purchase while one waits for confirmation, fails.
    void Purchase(const std::string& productId, OnComplete onComplete, OnFailed onFailed);
    // The confirmation waiting for the player, if any (the overlay shows it).
    std::optional<std::string> PendingProduct() const;
    void Confirm();
    void Cancel();

    // Handler of transactions that completed in an earlier run and were never granted.
    void SetRestoreHandler(OnComplete handler);
    // The store delivers a completed transaction again (as real stores sometimes do); tests use it.
    void Redeliver(const std::string& transactionId);

    // Sends what is due. Called once per frame.
    void Tick();

    bool IsGranted(const std::string& transactionId) const;
    std::vector<StoreTransaction> Ungranted() const;

private:
    struct Pending {
        std::string productId;
        OnComplete onComplete;
        OnFailed onFailed;
    };
    struct Delivery {
        StoreTransaction transaction;
        OnComplete onComplete;
    };
    void Deliver(const Delivery& d);
    void MarkGranted(const std::string& transactionId);

    std::unique_ptr<SqliteDb> db_;
    std::vector<StoreProduct> products_;
    std::optional<Pending> pending_;
    std::vector<std::function<void()>> due_;
    OnComplete restoreHandler_;
    bool restoreChecked_ = false;
};

}  // namespace platform
