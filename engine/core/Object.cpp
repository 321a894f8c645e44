#include "engine/core/Object.h"

namespace engine {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Registry {
    std::vector<SlotEntry> slots;
    std::vector<uint32_t> free;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    if (!r.free.empty()) {
        slot_ = r.free.back();
        r.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    SlotEntry& e = r.slots[slot_];
    e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    e.object = this;
    generation_ = e.generation;
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    SlotEntry& e = r.slots[slot_];
    e.object = nullptr;
    e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    r.free.push_back(slot_);
    --r.live;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    Registry& r = registry();
    if (slot >= r.slots.size()) return nullptr;
    const SlotEntry& e = r.slots[slot];
    return e.generation == generation ? e.object : nullptr;
}

size_t Object::LiveCount() { return registry().live; }

}  // namespace engine
