/*
 * Registers components with the current engine and carries active state down the object tree.
 * SetActive changes an object's own flag; RefreshActive then combines it with the parent's state,
 * tells the engine about each component and recurses into the children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"

namespace engine {

GameObject::GameObject() : transform_(this) {}

GameObject* FindInChildren(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* child : root->transform().children()) {
        if (child->gameObject()->name == name) return child->gameObject();
        if (GameObject* found = FindInChildren(child->gameObject(), name)) return found;
    }
    return nullptr;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Engine& e = Engine::Current();
    if (e.IsUnloading()) {
        Log::Error("nothing may be created while a scene unloads: " + name);
        return nullptr;
    }
    return e.NewObject(name, parent);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Transform* p = transform_.parent();
    RefreshActive(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk: a child that is itself switched off is already inactive
    // when its parent goes off, so its subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    transform_.Changed(TransformChange::Hierarchy);
    Engine& e = Engine::Current();
    // Components may add or remove components in their hooks: walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            e.ComponentBecameActive(c);
        else
            e.ComponentBecameInactive(c);
        if (activeInHierarchy_ != now) return;  // a hook flipped us again; that call did the rest
    }
    // Walks a copy, since hooks may reparent children. The flag is read again for each child, so a
    // flip midway reaches the later ones.
    auto children = transform_.children();
    for (Transform* child : children) child->gameObject()->RefreshActive(activeInHierarchy_);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, const ComponentType* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    components_.push_back(std::move(c));
    Engine& e = Engine::Current();
    // Owner, type and list entry are set by now, because activation can run hooks that look the
    // component up.
    e.RegisterComponent(raw);
    if (activeInHierarchy_) e.ComponentBecameActive(raw);
}

// Erasing frees the component, so the pointer dangles afterwards; an unknown pointer changes
// nothing.
void GameObject::RemoveComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == c) {
            components_.erase(it);
            return;
        }
}

}  // namespace engine
