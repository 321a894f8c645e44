#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

RectTransform* RectOf(GameObject* obj) {
    return obj ? obj->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? RectOf(p->gameObject()) : nullptr;
}

Vec2 RectTransform::size() const {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : kCanvasSize;
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point the anchored position is measured from, in the parent's local space (relative to the
// parent's pivot; at the top, the canvas's top-left corner).
Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    Rect pr = p ? p->rect() : Rect{0, 0, kCanvasSize.x, kCanvasSize.y};
    return {pr.x + pr.w * math::Lerp(anchorMin.x, anchorMax.x, pivot.x),
            pr.y + pr.h * math::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

// A local position written by someone else (a tween, game code) since our last write becomes the new
// anchored position.
void RectTransform::SyncFromTransform() const {
    if (!synced_) return;
    Vec3 lp = transform().localPosition();
    if (lp.x != written_.x || lp.y != written_.y) {
        Vec2 ref = AnchorReference();
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        written_ = lp.xy();
    }
}

void RectTransform::WriteTransform() const {
    Vec2 ref = AnchorReference();
    Vec3 lp = transform().localPosition();
    Vec2 want = ref + anchoredPosition_;
    if (lp.x != want.x || lp.y != want.y) transform().SetLocalPosition({want.x, want.y, lp.z});
    written_ = want;
    synced_ = true;
}

void RectTransform::RefreshSelf() const {
    SyncFromTransform();
    WriteTransform();
}

void RectTransform::Refresh() const {
    if (RectTransform* p = parentRect()) p->Refresh();
    RefreshSelf();
}

Vec2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (RectTransform* parent = parentRect()) parent->Refresh();
    SyncFromTransform();
    anchoredPosition_ = p;
    WriteTransform();
}

void RectTransform::SetSize(Vec2 s) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : kCanvasSize;
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
}

Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta.x * pivot.x, ap.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta.x * (1 - pivot.x), ap.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({left, top}, {-right, -bottom});
}

Rect RectTransform::GetWorldRect() const {
    Refresh();
    Rect r = rect();
    const Transform& t = transform();
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        Vec2 w = t.TransformPoint(Vec3(c)).xy();
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::CanvasToLocalPoint(Vec2 canvasPoint) const {
    Refresh();
    return transform().InverseTransformPoint(Vec3(canvasPoint)).xy();
}

Vec2 RectTransform::LocalToCanvasPoint(Vec2 local) const {
    Refresh();
    return transform().TransformPoint(Vec3(local)).xy();
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    // A rectangle squashed to nothing (a popup scaling in from 0) holds no point.
    Vec3 s = transform().lossyScale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    return rect().Contains(CanvasToLocalPoint(canvasPoint));
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                       Vec2* local) {
    if (!rect) return false;
    Vec2 p = rect->CanvasToLocalPoint(Camera::ScreenToCanvasPoint(screenPoint));
    if (local) *local = p;
    return true;
}

}  // namespace engine
