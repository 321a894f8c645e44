// What the engine knows about one concrete component class. It is made once per class, the first time
// AddComponent makes a component of that class, and every component points at its class's record.
//
// The record says which per-frame hooks (FixedUpdate, Update, LateUpdate) the class overrides, so that the
// engine lists a component only in the phases where it has work. It also remembers, per type that a
// lookup has asked for (GetComponent<T>, FindObjectOfType<T>...), whether a component of this class is a
// T and where its T part lies: the first lookup finds out with dynamic_cast, every later one reads the
// answer back, so a lookup by type costs a table read instead of a walk of the class hierarchy and its
// type-name comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

enum ComponentPhase : uint8_t {
    kPhaseFixedUpdate = 1,
    kPhaseUpdate = 2,
    kPhaseLateUpdate = 4,
};

class ComponentType {
public:
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type(PhasesOf<T>());
        return type;
    }

    // The per-frame hooks the class overrides (ComponentPhase bits).
    uint8_t phases() const { return phases_; }

    // `c`, a component of this class, as a T, or nullptr when it is none.
    template <class T>
    T* Cast(Component* c) const {
        size_t id = QueryId<T>();
        if (id < casts_.size()) {
            int32_t v = casts_[id];
            if (v == kNone) return nullptr;
            if (v != kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + v);
        }
        T* t = dynamic_cast<T*>(c);
        Learn(id, t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kNone);
        return t;
    }

private:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNone = INT32_MIN + 1;

    explicit ComponentType(uint8_t phases) : phases_(phases) {}

    // A hook counts as overridden when the class (or a base between it and Component) declares its own.
    template <class T>
    static constexpr uint8_t PhasesOf() {
        using Hook = void (Component::*)();
        uint8_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) m |= kPhaseFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) m |= kPhaseUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) m |= kPhaseLateUpdate;
        return m;
    }

    // A small dense number per type that lookups ask for.
    static size_t NextQueryId();
    template <class T>
    static size_t QueryId() {
        static const size_t id = NextQueryId();
        return id;
    }
    void Learn(size_t id, int32_t offset) const;

    uint8_t phases_;
    mutable std::vector<int32_t> casts_;  // by query id: kUnknown, kNone or the offset of the T part
};

}  // namespace engine
