// The one way managers and screens reach each other: `T::Instance()` returns the single live T of the
// loaded scenes. The first call finds an active T, or creates an object named after the type with a T on
// it; later calls return the cached one until its object dies, when the next call finds or creates the
// new scene's one. Nothing here survives a scene change by itself. While a scene unloads no object may be
// created, so the accessor then returns what it has (cached or found) or nullptr.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        if (!engine::Engine::HasCurrent()) return nullptr;
        if (T* found = engine::FindObjectOfType<T>()) {
            instance = found;
            return found;
        }
        if (engine::Engine::Current().IsUnloading()) return nullptr;
        engine::GameObject* go = engine::GameObject::Create(TypeName());
        if (!go) return nullptr;
        T* created = go->AddComponent<T>();
        instance = created;
        return created;
    }

    // The type's own name ("SoundManager"), used for the object an access creates.
    static std::string TypeName() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        // Drop namespace qualifiers: "(anonymous namespace)::Counter" names its object "Counter".
        if (out.find('<') == std::string::npos)
            if (size_t colon = out.rfind("::"); colon != std::string::npos) out.erase(0, colon + 2);
        return out;
    }

protected:
    inline static engine::Ref<T> instance;
};
