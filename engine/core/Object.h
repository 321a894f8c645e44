// The root of every engine object (game objects and components) and the weak reference to one.
// Each live object owns a slot in a global table; destroying it bumps the slot's generation, so a
// Ref<T> taken earlier reads as empty from then on. Game code holds other objects only through Ref<T>
// and never keeps a raw pointer across frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    // Looks a slot up: the object if the generation still matches, else nullptr.
    static Object* Resolve(uint32_t slot, uint32_t generation) {
        if (!slots_ || slot >= slots_->size()) return nullptr;
        const SlotEntry& e = (*slots_)[slot];
        return e.generation == generation ? e.object : nullptr;
    }
    // Number of live objects (tests and benchmarks use it to spot leaks).
    static size_t LiveCount();

private:
    struct SlotEntry {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    // The table of slots, made by the first object and kept to the end of the program (objects that
    // static storage destroys late still find it).
    static inline std::vector<SlotEntry>* slots_ = nullptr;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot_ = static_cast<const Object*>(p)->Slot();
            generation_ = static_cast<const Object*>(p)->Generation();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.Get()) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        slot_ = 0;
        generation_ = 0;
    }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 is never a live generation
};

}  // namespace engine
