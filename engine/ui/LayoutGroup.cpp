/*
 * Holds what the layout groups share: picking the children, fitting the group's own size, placing
 * a child and noticing changed settings. Fit must run before Arrange, as in LayoutNow, because
 * InnerSize depends on the fitted size. Enabled groups sit in one static list, which
 * AnySettingsChanged compares with their noted settings.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::self() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform().children())
        if (c->gameObject()->activeSelf())
            if (RectTransform* rt = RectOf(c->gameObject())) out.push_back(rt);
    return out;
}

Vec2 LayoutGroup::InnerSize() const {
    RectTransform* rt = self();
    Vec2 s = rt ? rt->size() : Vec2{};
    return {s.x - padding.left - padding.right, s.y - padding.top - padding.bottom};
}

void LayoutGroup::Fit() {
    RectTransform* rt = self();
    if (!rt || (!fitWidth && !fitHeight)) return;
    Vec2 want = ContentSize();
    Vec2 s = rt->size();
    rt->SetSize({fitWidth ? want.x : s.x, fitHeight ? want.y : s.y});
}

void LayoutGroup::LayoutNow() {
    Fit();
    Arrange();
}

// With both anchors at 0, sizeDelta is the size itself and the anchored position is where the
// pivot lies: a child 100 wide with pivot 0.5 placed at 20 gets x 70.
void LayoutGroup::Place(RectTransform* child, Vec2 topLeft, Vec2 size) {
    child->SetAnchors({0, 0}, {0, 0});
    child->sizeDelta = size;
    Vec2 pv = child->pivot;
    child->SetAnchoredPosition({topLeft.x + pv.x * size.x, topLeft.y + pv.y * size.y});
}

std::vector<LayoutGroup*>& LayoutGroup::Enabled() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

void LayoutGroup::OnEnable() {
    Enabled().push_back(this);
    ReadSettings(noted_ = Settings{});
    RectTransform::MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(Enabled(), this);
    RectTransform::MarkLayoutDirty();
}

void LayoutGroup::ReadSettings(Settings& s) const {
    s.Add(padding.left);
    s.Add(padding.right);
    s.Add(padding.top);
    s.Add(padding.bottom);
    s.Add(static_cast<float>(childAlignment));
    s.Add(fitWidth ? 1.f : 0.f);
    s.Add(fitHeight ? 1.f : 0.f);
}

// The loop does not stop at the first change, or later groups would keep old notes and report
// again next time.
bool LayoutGroup::AnySettingsChanged() {
    bool changed = false;
    for (LayoutGroup* g : Enabled()) {
        Settings now;
        g->ReadSettings(now);
        if (!(now == g->noted_)) {
            g->noted_ = now;
            changed = true;
        }
    }
    return changed;
}

}  // namespace engine
