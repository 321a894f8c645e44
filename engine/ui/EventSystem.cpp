#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// Pre-order walk of the active objects of one canvas, not entering canvases below it.
template <class F>
void WalkCanvas(Transform& t, bool isRoot, F&& visit) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    if (!isRoot && go->GetComponent<Canvas>()) return;
    visit(go);
    for (Transform* c : t.children()) WalkCanvas(*c, false, visit);
}

PointerHandler* AsHandler(Component* c) {
    return ComponentAs<PointerHandler>(c);
}

// The nearest handler on obj or above it that takes presses (or drags).
Component* NearestHandler(GameObject* obj, bool drag, bool interactableOnly) {
    for (Transform* t = &obj->transform(); t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            PointerHandler* h = AsHandler(c.get());
            if (!h || !c->enabled()) continue;
            if (drag ? !h->HandlesDrag() : !h->HandlesPress()) continue;
            if (interactableOnly && !h->IsInteractable()) continue;
            return c.get();
        }
    }
    return nullptr;
}

bool BlocksRaycasts(GameObject* go) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

EventSystem::Hit HitNode(Transform& t, bool isRoot, Vec2 p) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return {};
    if (!isRoot && go->GetComponent<Canvas>()) return {};
    if (!BlocksRaycasts(go)) return {};
    RectTransform* rt = RectOf(go);
    if (rt) {
        RectMask* mask = go->GetComponent<RectMask>();
        if (mask && mask->enabled() && !rt->ContainsCanvasPoint(p)) return {};
    }
    auto& kids = t.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (EventSystem::Hit h = HitNode(**it, false, p); h.object) return h;
    if (!rt) return {};
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        if (!rt->ContainsCanvasPoint(p)) return {};
        Component* press = NearestHandler(go, false, false);
        if (press && !AsHandler(press)->IsInteractable()) return {};  // a disabled control lets it through
        return {go, press, NearestHandler(go, true, true)};
    }
    return {};
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<EventSystem>() : nullptr;
}

void EventSystem::AddCanvas(Canvas* c) {
    for (auto& r : canvases_)
        if (r.Get() == c) return;
    if (c->joinOrder_ == 0) c->joinOrder_ = nextJoin_++;
    canvases_.push_back(c);
}

void EventSystem::AddJoystick(Joystick* j) {
    std::erase_if(joysticks_, [j](const Ref<Joystick>& r) { return !r || r.Get() == j; });
    joysticks_.push_back(j);
}

Joystick* EventSystem::ActiveJoystick() {
    for (auto it = joysticks_.rbegin(); it != joysticks_.rend(); ++it)
        if (Joystick* j = it->Get(); j && j->isActiveAndEnabled()) return j;
    return nullptr;
}

std::vector<Canvas*> EventSystem::Canvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (r->isActiveAndEnabled()) out.push_back(r.Get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->joinOrder() < b->joinOrder();
    });
    return out;
}

// One top-down walk of the active objects below a root canvas (nested canvases included): each rectangle
// is laid out inside its parent's, whose rectangle the walk carries down. The first walk also gathers the
// enabled layout groups and scroll views in the order met.
void EventSystem::WalkLayout(Transform& t, const Rect* parent, bool placed, bool inScroll, bool gather) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    RectTransform* rt = nullptr;
    bool group = false, scroll = false;
    for (auto& owned : go->components()) {
        Component* c = owned.get();
        if (!rt) rt = ComponentAs<RectTransform>(c);
        if (LayoutGroup* g = ComponentAs<LayoutGroup>(c); g && g->enabled()) {
            group = true;
            if (gather) groups_.push_back(g);
        }
        if (ScrollView* v = ComponentAs<ScrollView>(c); v && v->enabled()) {
            scroll = true;
            if (gather) scrolls_.push_back(v);
        }
    }
    inScroll = inScroll || scroll;
    Rect own;
    const Rect* below = nullptr;
    if (rt) {
        own = rt->RefreshIn(parent, placed || inScroll);
        below = &own;
    }
    for (Transform* c : t.children()) WalkLayout(*c, below, group, inScroll, gather);
}

// Whether a layout pass reaches the rectangle: it is active and its topmost canvas is an enabled one.
bool EventSystem::LaidOutByCanvas(const RectTransform& rt) {
    GameObject* go = rt.gameObject();
    if (!go->activeInHierarchy()) return false;
    Canvas* top = nullptr;
    for (Transform* t = &go->transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) top = c;
    return top && top->isActiveAndEnabled();
}

void EventSystem::UpdateCanvases(bool force) {
    // Both notes are taken every time, so that a change is seen once.
    bool settings = LayoutGroup::AnySettingsChanged();
    settings = ScrollView::AnySettingsChanged() || settings;
    uint64_t version = RectTransform::LayoutVersion();
    std::vector<Ref<RectTransform>> moved = RectTransform::TakeMovedFromOutside();
    if (!force && !settings && laidOut_ && version == laidOutVersion_) {
        // Nothing to lay out: the rectangles that were moved from outside take their moves in, as the
        // whole layout would have done for the ones it reaches.
        for (auto& r : moved)
            if (RectTransform* rt = r.Get(); rt && LaidOutByCanvas(*rt)) rt->RefreshSelf();
        return;
    }
    // Taken before the pass: what the pass itself changes calls for one more, until nothing moves.
    laidOut_ = true;
    laidOutVersion_ = version;
    ++layoutPasses_;
    for (Canvas* canvas : Canvases()) {
        if (!canvas->isRootCanvas()) continue;
        Transform& root = canvas->transform();
        Rect above;
        const Rect* parent = nullptr;
        if (RectTransform* rt = canvas->rectTransform())
            if (RectTransform* p = rt->parentRect()) {
                p->Refresh();
                above = p->rect();
                parent = &above;
            }
        groups_.clear();
        scrolls_.clear();
        WalkLayout(root, parent, false, false, true);
        // Sizes from the inside out, then places from the outside in.
        for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) (*it)->Fit();
        for (LayoutGroup* g : groups_) g->Arrange();
        for (ScrollView* s : scrolls_) s->UpdateContent();
        WalkLayout(root, parent, false, false, false);
    }
    groups_.clear();
    scrolls_.clear();
}

EventSystem::Hit EventSystem::Raycast(Vec2 p) {
    std::vector<Canvas*> cs = Canvases();
    for (auto it = cs.rbegin(); it != cs.rend(); ++it)
        if (Hit h = HitNode((*it)->transform(), true, p); h.object) return h;
    return {};
}

void EventSystem::ResetPress() {
    press_.Reset();
    drag_.Reset();
    pressActive_ = dragging_ = pressCancelled_ = false;
}

void EventSystem::ProcessPointer() {
    Vec2 pos = Input::pointerPosition();
    auto event = [&] { return PointerEvent{pos, pressPosition_, pos - lastPosition_}; };

    // The wheel goes to the scroll view under the pointer, pressed or not.
    if (float wheel = Input::wheelDelta(); wheel != 0) {
        Hit hit = Raycast(pos);
        if (auto* h = AsHandler(hit.drag)) h->OnScroll(PointerEvent{pos, pos, {}}, wheel);
    }

    if (Input::GetPointerDown()) {
        if (pressActive_) ResetPress();
        Hit hit = Raycast(pos);
        press_ = hit.press;
        drag_ = hit.drag;
        pressActive_ = true;
        pressPosition_ = lastPosition_ = pos;
        if (auto* h = AsHandler(press_.Get())) h->OnPointerDown(event());
    }
    if (!pressActive_) return;

    // A handler that went away or became unusable drops out of the press.
    auto usable = [](const Ref<Component>& r) {
        Component* c = r.Get();
        return c && c->isActiveAndEnabled() && AsHandler(c)->IsInteractable();
    };
    if (press_.Get() && !usable(press_)) {
        if (auto* h = AsHandler(press_.Get())) h->OnPointerUp(event());
        press_.Reset();
        pressCancelled_ = true;
    }
    if (drag_.Get() && !usable(drag_)) {
        if (dragging_)
            if (auto* h = AsHandler(drag_.Get())) h->OnEndDrag(event());
        drag_.Reset();
        dragging_ = false;
    }

    bool held = Input::GetPointer() || Input::GetPointerUp();
    if (held && drag_.Get() && !dragging_) {
        bool same = drag_.Get() == press_.Get();
        if (same || Vec2::Distance(pos, pressPosition_) > kDragThreshold) {
            dragging_ = true;
            if (!same && press_.Get()) {
                // The scroll view takes over: the button is released without a click.
                AsHandler(press_.Get())->OnPointerUp(event());
                press_.Reset();
                pressCancelled_ = true;
            }
            AsHandler(drag_.Get())->OnBeginDrag(event());
        }
    }
    if (dragging_ && drag_.Get() && pos != lastPosition_) {
        AsHandler(drag_.Get())->OnDrag(event());
    }
    lastPosition_ = pos;

    if (Input::GetPointerUp() || !Input::GetPointer()) {
        bool released = Input::GetPointerUp();
        if (dragging_ && drag_.Get()) AsHandler(drag_.Get())->OnEndDrag(event());
        Component* press = press_.Get();
        if (press && !pressCancelled_) {
            AsHandler(press)->OnPointerUp(event());
            // The up may have changed the scene; look again before clicking.
            if (released && Raycast(pos).press == press && press_.Get() == press)
                AsHandler(press)->OnPointerClick(event());
        }
        ResetPress();
    }
}

void EventSystem::LateFrame() {
    UpdateCanvases();
    ProcessPointer();
}

}  // namespace engine
