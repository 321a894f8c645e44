/*
 * Gives each live object a numbered slot with a generation, reusing freed slots last in, first
 * out.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

std::vector<uint32_t>& freeSlots() {
    // Never deleted, so objects destroyed during program exit can still return their slots.
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
size_t live = 0;

}  // namespace

Object::Object() {
    if (!slots_) slots_ = new std::vector<SlotEntry>();
    std::vector<uint32_t>& free = freeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(slots_->size());
        slots_->push_back({});
    }
    SlotEntry& e = (*slots_)[slot_];
    // Skips 0 on wrap-around. A slot's first object gets 1, its destruction makes it 2 and the
    // next object gets 3, so old generations stop matching.
    e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    e.object = this;
    generation_ = e.generation;
    ++live;
}

Object::~Object() {
    SlotEntry& e = (*slots_)[slot_];
    e.object = nullptr;
    e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    freeSlots().push_back(slot_);
    --live;
}

size_t Object::LiveCount() {
    return live;
}

}  // namespace engine
