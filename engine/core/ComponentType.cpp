/*
 * Hands out the query ids and grows a record's cast table, filling gaps with kUnknown.
 */
#include "engine/core/ComponentType.h"

namespace engine {

size_t ComponentType::NextQueryId() {
    static size_t next = 0;
    return next++;
}

void ComponentType::Learn(size_t id, int32_t offset) const {
    if (id >= casts_.size()) casts_.resize(id + 1, kUnknown);
    casts_[id] = offset;
}

}  // namespace engine
