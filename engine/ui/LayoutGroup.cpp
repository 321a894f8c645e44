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

void LayoutGroup::Place(RectTransform* child, Vec2 topLeft, Vec2 size) {
    child->SetAnchors({0, 0}, {0, 0});
    child->sizeDelta = size;
    child->SetAnchoredPosition({topLeft.x + child->pivot.x * size.x, topLeft.y + child->pivot.y * size.y});
}

}  // namespace engine
