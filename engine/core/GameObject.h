// A scene object: a name, a tag, a layer, its own active flag and the derived active-in-hierarchy flag,
// a transform and an ordered list of components. Game objects are made by GameObject::Create or by
// instantiating a template, owned by the engine, and destroyed only through Destroy (end of frame).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class ComponentType;
class GameObject;
void DontDestroyOnLoad(GameObject* obj);
template <class T>
T* ComponentAs(Component* c);

class GameObject : public Object {
public:
    // Creates an active object at the scene root or under `parent`. Returns nullptr (and logs) while a
    // scene is unloading, when nothing may be created.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Destroy has been called (the object goes at the end of the frame).
    bool IsDestroying() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), &ComponentType::Of<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive children only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject();

    void AttachComponent(std::unique_ptr<Component> c, const ComponentType* type);
    void RemoveComponent(Component* c);
    // Recomputes active-in-hierarchy below this object and runs Awake / OnEnable / OnDisable.
    void RefreshActive(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;
    size_t listIndex_ = 0;  // position in the engine's object list (creation order)
};

// Shows or hides a referenced object; nothing when it is gone.
inline void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}
// The transform of a referenced object, nullptr when it is gone (a parent for Instantiate: the root).
inline Transform* TransformOf(const Ref<GameObject>& obj) {
    GameObject* o = obj.Get();
    return o ? &o->transform() : nullptr;
}
// The first object below `root` with this name, depth first, inactive ones included; not `root` itself.
// nullptr for none or a null root.
GameObject* FindInChildren(GameObject* root, const std::string& name);

}  // namespace engine
