// A parameter set of typed columns for a row insert, update or ranking score: each entry names a column and
// carries a number (sent under the tag "N") or a text (tag "S"). Entries keep the order they were added in;
// adding a column a second time replaces its value. Column names are checked by the server against the
// table's fixed column list, and every value is bound, never spliced into SQL.
//
// A row update that grants a store purchase also carries the purchase's receipt (its transaction id) under
// the reserved name kReceipt, which no column can have: it travels with the update through the outbox, and
// the server writes the update and keeps the receipt in one transaction, refusing a receipt it already has.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class BackendParams {
public:
    using Value = std::variant<int64_t, double, std::string>;
    struct Entry {
        std::string column;
        Value value;
        bool IsNumber() const { return !std::holds_alternative<std::string>(value); }
    };

    BackendParams& Add(const std::string& column, int value) { return Set(column, Value(int64_t(value))); }
    BackendParams& Add(const std::string& column, int64_t value) { return Set(column, Value(value)); }
    BackendParams& Add(const std::string& column, double value) { return Set(column, Value(value)); }
    BackendParams& Add(const std::string& column, const std::string& value) {
        return Set(column, Value(value));
    }
    BackendParams& Add(const std::string& column, const char* value) {
        return Set(column, Value(std::string(value)));
    }

    static constexpr const char* kReceipt = "@receipt";
    BackendParams& SetReceipt(const std::string& transactionId) {
        return Set(kReceipt, Value(transactionId));
    }
    // The receipt carried, or the empty text.
    std::string Receipt() const;
    // The same set without its receipt.
    BackendParams WithoutReceipt() const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    bool Has(const std::string& column) const;
    void Clear() { entries_.clear(); }

private:
    BackendParams& Set(const std::string& column, Value value);
    std::vector<Entry> entries_;
};

}  // namespace platform
