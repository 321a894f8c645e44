/*
 * Looks up and replaces entries by a linear search over a vector, which keeps the order of
 * insertion.
 */
#include "platform/BackendParams.h"

namespace platform {

bool BackendParams::Has(const std::string& column) const {
    for (const Entry& e : entries_)
        if (e.column == column) return true;
    return false;
}

std::string BackendParams::Receipt() const {
    for (const Entry& e : entries_)
        if (e.column == kReceipt)
            if (auto* text = std::get_if<std::string>(&e.value)) return *text;
    return {};
}

BackendParams BackendParams::WithoutReceipt() const {
    BackendParams out;
    // Appends directly instead of through Set: names are already unique here, so no search is
    // needed.
    for (const Entry& e : entries_)
        if (e.column != kReceipt) out.entries_.push_back(e);
    return out;
}

BackendParams& BackendParams::Set(const std::string& column, Value value) {
    for (Entry& e : entries_)
        if (e.column == column) {
            // Replaced in place, so A, B, then A again stays in the order A, B.
            e.value = std::move(value);
            return *this;
        }
    entries_.push_back({column, std::move(value)});
    return *this;
}

}  // namespace platform
