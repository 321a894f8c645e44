#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) {
        auto* rt = gameObject()->AddComponent<RectTransform>();
        rt->Stretch();
    }
    // Both UI modules exist from the first canvas on, so none is created in the middle of a frame phase.
    Engine::Current().Module<EventSystem>();
    Engine::Current().Module<UiRenderer>();
}

void Canvas::OnEnable() {
    Engine::Current().Module<EventSystem>().AddCanvas(this);
    RectTransform::MarkLayoutDirty();
}

void Canvas::OnDisable() {
    RectTransform::MarkLayoutDirty();
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::ForceUpdateCanvases() {
    if (auto* es = EventSystem::Current()) es->UpdateCanvases(true);
}

}  // namespace engine
