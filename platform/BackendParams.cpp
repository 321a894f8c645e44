#include "platform/BackendParams.h"

namespace platform {

bool BackendParams::Has(const std::string& column) const {
    for (const Entry& e : entries_)
        if (e.column == column) return true;
    return false;
}

BackendParams& BackendParams::Set(const std::string& column, Value value) {
    for (Entry& e : entries_)
        if (e.column == column) {
            e.value = std::move(value);
            return *this;
        }
    entries_.push_back({column, std::move(value)});
    return *this;
}

}  // namespace platform
