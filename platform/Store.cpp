/*
 * Keeps simulated purchases in an SQLite ledger and turns their outcomes into closures queued in
 * due_, which Tick runs. A purchase goes from pending_ to a 'completed' row, then to a queued
 * Deliver, and becomes 'granted' once its handler returns true. Rows still 'completed' after an
 * Open enter the same queue with the restore handler, so both routes meet in Deliver. Tick does
 * nothing until Open has succeeded.
 */
#include "platform/Store.h"

#include <sqlite3.h>

#include "engine/util/Log.h"
#include "platform/BackendServer.h"
#include "platform/SecureRandom.h"
#include "platform/SqliteDb.h"

namespace platform {

Store::Store() : db_(std::make_unique<SqliteDb>()) {}
Store::~Store() = default;

bool Store::Open(const std::string& path) {
    std::string error;
    if (!db_->Open(path, error)) {
        engine::Log::Error("store: " + error);
        return false;
    }
    if (db_->Exec("CREATE TABLE IF NOT EXISTS store_transactions (transaction_id TEXT PRIMARY KEY NOT NULL,"
                  " product_id TEXT NOT NULL, state TEXT NOT NULL CHECK (state IN ('completed', 'granted')),"
                  " completed TEXT NOT NULL, granted TEXT)") != SQLITE_OK) {
        engine::Log::Error("store: cannot make the ledger: " + db_->ErrorMessage());
        // An open connection without its table would let Purchase accept orders that Confirm
        // cannot record, so it is closed again.
        db_->Close();
        return false;
    }
    // Each successful Open makes Tick look once more for rows left 'completed'.
    restoreChecked_ = false;
    return true;
}

void Store::Close() {
    db_->Close();
}

// A known id has its entry replaced in place, so products_ holds one entry per id and Product can
// return the first match.
void Store::AddProduct(const StoreProduct& product) {
    for (StoreProduct& p : products_)
        if (p.id == product.id) {
            p = product;
            return;
        }
    products_.push_back(product);
}

std::optional<StoreProduct> Store::Product(const std::string& id) const {
    for (const StoreProduct& p : products_)
        if (p.id == id) return p;
    return std::nullopt;
}

void Store::Purchase(const std::string& productId, OnComplete onComplete, OnFailed onFailed) {
    std::string refusal;
    if (!db_->IsOpen())
        refusal = "the store is not available";
    else if (!Product(productId))
        refusal = "unknown product";
    else if (pending_)
        refusal = "another purchase is waiting for confirmation";
    if (!refusal.empty()) {
        // The closure runs after Purchase has returned, so it holds copies of the id, the reason
        // and the handler. A refusal leaves pending_ as it was: the purchase already waiting can
        // still be confirmed.
        due_.push_back([productId, refusal, onFailed] {
            if (onFailed) onFailed(productId, refusal);
        });
        return;
    }
    pending_ = Pending{productId, std::move(onComplete), std::move(onFailed)};
}

std::optional<std::string> Store::PendingProduct() const {
    if (!pending_) return std::nullopt;
    return pending_->productId;
}

// The purchase is written to the ledger before anyone hears of it, so a transaction can never be
// delivered without a record that says whether it was granted.
void Store::Confirm() {
    if (!pending_) return;
    // Moving the value out leaves the optional engaged; the reset is what ends the confirmation,
    // so a second Confirm or a late Cancel returns at the check above.
    Pending p = std::move(*pending_);
    pending_.reset();
    StoreTransaction t{"tx-" + SecureRandom::Hex(12), p.productId};
    auto st = db_->Prepare(
        "INSERT INTO store_transactions (transaction_id, product_id, state, completed) VALUES (?, ?, "
        "'completed', ?)");
    st.Bind(1, t.transactionId);
    st.Bind(2, t.productId);
    st.Bind(3, BackendServer::UtcTimestamp());
    // A failed insert, a repeated transaction id included, ends as a failed purchase: no row is
    // written and no delivery queued.
    if (int rc = st.Step(); rc != SQLITE_DONE) {
        engine::Log::Error("store: cannot record the purchase: " + SqliteDb::CodeText(rc));
        due_.push_back([p] {
            if (p.onFailed) p.onFailed(p.productId, "the purchase could not be recorded");
        });
        return;
    }
    Delivery d{t, p.onComplete};
    due_.push_back([this, d] { Deliver(d); });
}

void Store::Cancel() {
    if (!pending_) return;
    Pending p = std::move(*pending_);
    pending_.reset();
    due_.push_back([p] {
        if (p.onFailed) p.onFailed(p.productId, "cancelled");
    });
}

void Store::SetRestoreHandler(OnComplete handler) {
    restoreHandler_ = std::move(handler);
}

// The purchase's own handler is not stored in the ledger, so the restore handler takes this
// delivery, with the product id read from the row. An unknown id queues nothing, and Deliver drops
// a transaction already granted.
void Store::Redeliver(const std::string& transactionId) {
    auto st = db_->Prepare("SELECT product_id FROM store_transactions WHERE transaction_id = ?");
    st.Bind(1, transactionId);
    if (st.Step() != SQLITE_ROW) return;
    Delivery d{{transactionId, st.ColumnText(0)}, restoreHandler_};
    due_.push_back([this, d] { Deliver(d); });
}

// An unknown transaction and a failed read also answer false, in which case Deliver goes on to
// call the handler.
bool Store::IsGranted(const std::string& transactionId) const {
    auto st = db_->Prepare("SELECT state FROM store_transactions WHERE transaction_id = ?");
    st.Bind(1, transactionId);
    return st.Step() == SQLITE_ROW && st.ColumnText(0) == "granted";
}

std::vector<StoreTransaction> Store::Ungranted() const {
    std::vector<StoreTransaction> out;
    auto st = db_->Prepare(
        "SELECT transaction_id, product_id FROM store_transactions WHERE state = 'completed' ORDER BY "
        "completed");
    while (st.Step() == SQLITE_ROW) out.push_back({st.ColumnText(0), st.ColumnText(1)});
    return out;
}

// A failure is only logged: the row stays 'completed' and Ungranted lists it again after the next
// Open. An id without a row changes nothing and still ends in SQLITE_DONE.
void Store::MarkGranted(const std::string& transactionId) {
    auto st =
        db_->Prepare("UPDATE store_transactions SET state = 'granted', granted = ? WHERE transaction_id = ?");
    st.Bind(1, BackendServer::UtcTimestamp());
    st.Bind(2, transactionId);
    if (int rc = st.Step(); rc != SQLITE_DONE)
        engine::Log::Error("store: cannot mark " + transactionId + " granted: " + SqliteDb::CodeText(rc));
}

// The goods are handed over first and the ledger marked right after, and only when the handler granted
// them: a purchase it could not grant stays completed for the next start. A stop between the grant and
// the mark hands the purchase over again at the next start, where the handler finds it granted.
void Store::Deliver(const Delivery& d) {
    // The ledger is asked when the closure runs, not when it was queued: with the same transaction
    // queued twice, the mark made by the first delivery stops the second here. Without a handler
    // the row simply stays 'completed'.
    if (!d.onComplete || IsGranted(d.transaction.transactionId)) return;
    if (!d.onComplete(d.transaction)) {
        engine::Log::Info("store: " + d.transaction.transactionId + " of " + d.transaction.productId +
                          " is waiting to be granted");
        return;
    }
    MarkGranted(d.transaction.transactionId);
}

void Store::Tick() {
    if (!db_->IsOpen()) return;
    // The flag is set only once a handler exists, so one registered after several frames still
    // receives the leftover rows.
    if (!restoreChecked_ && restoreHandler_) {
        restoreChecked_ = true;
        for (const StoreTransaction& t : Ungranted()) {
            Delivery d{t, restoreHandler_};
            due_.push_back([this, d] { Deliver(d); });
        }
    }
    // A handler may call Purchase or Cancel, which push to due_. Swapping the queue out first
    // keeps the vector being walked unchanged, and what handlers add waits for the next Tick.
    std::vector<std::function<void()>> due;
    due.swap(due_);
    for (auto& f : due) f();
}

}  // namespace platform
