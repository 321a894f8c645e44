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

Vec2 RectTransform::SizeIn(Vec2 ps) const {
    Vec2 amin = anchorMin, amax = anchorMax, sd = sizeDelta;
    return {ps.x * (amax.x - amin.x) + sd.x, ps.y * (amax.y - amin.y) + sd.y};
}

Vec2 RectTransform::size() const {
    RectTransform* p = parentRect();
    return SizeIn(p ? p->size() : kCanvasSize);
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    Vec2 pv = pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

// The parent's rectangle relative to its pivot; at the top, the canvas with its top-left corner at 0.
Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{0, 0, kCanvasSize.x, kCanvasSize.y};
}

// The point the anchored position is measured from, in the parent's local space (relative to the
// parent's pivot; at the top, the canvas's top-left corner).
Vec2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    Vec2 amin = anchorMin, amax = anchorMax, pv = pivot;
    return {pr.x + pr.w * math::Lerp(amin.x, amax.x, pv.x), pr.y + pr.h * math::Lerp(amin.y, amax.y, pv.y)};
}

// A local position written by someone else (a tween, game code) since our last write becomes the new
// anchored position.
void RectTransform::SyncFromTransform(Vec2 ref) const {
    if (!synced_) return;
    Vec3 lp = transform().localPosition();
    if (lp.x != written_.x || lp.y != written_.y) {
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        written_ = lp.xy();
    }
}

void RectTransform::WriteTransform(Vec2 ref) const {
    Vec3 lp = transform().localPosition();
    Vec2 want = ref + anchoredPosition_;
    // Noted first, so that the transform's listener (this rectangle) knows the move for its own.
    written_ = want;
    synced_ = true;
    if (lp.x != want.x || lp.y != want.y) transform().SetLocalPosition({want.x, want.y, lp.z});
}

void RectTransform::RefreshSelf() const {
    Vec2 ref = AnchorReferenceIn(ParentRect());
    SyncFromTransform(ref);
    WriteTransform(ref);
}

Rect RectTransform::RefreshIn(const Rect* parent, bool placed) {
    placed_ = placed;
    Rect pr = parent ? *parent : Rect{0, 0, kCanvasSize.x, kCanvasSize.y};
    Vec2 ref = AnchorReferenceIn(pr);
    SyncFromTransform(ref);
    WriteTransform(ref);
    Vec2 s = SizeIn({pr.w, pr.h});
    Vec2 pv = pivot;
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

void RectTransform::Refresh() const {
    if (RectTransform* p = parentRect()) p->Refresh();
    RefreshSelf();
}

void RectTransform::Awake() {
    // The rectangle lives on the canvas, whose y points down: its turns read as the world's do.
    transform().SetYDown(true);
    if (!transform().listener()) {
        transform().SetListener(this);
        listening_ = true;
    }
    MarkLayoutDirty();
}

void RectTransform::OnEnable() {
    MarkLayoutDirty();
}
void RectTransform::OnDisable() {
    MarkLayoutDirty();
}

void RectTransform::OnDestroy() {
    if (listening_ && transform().listener() == this) transform().SetListener(nullptr);
    listening_ = false;
    MarkLayoutDirty();
}

RectTransform::~RectTransform() {
    if (listening_ && gameObject() && transform().listener() == this) transform().SetListener(nullptr);
}

// Changes of the hierarchy always call for a layout, and so does any move, turn or scale of a rectangle
// that a layout group or scroll view places. A free rectangle moved by something else than its own
// layout waits to take the move into its anchored position; its turns and scales change no layout.
void RectTransform::OnTransformChanged(Transform& t, TransformChange change) {
    if (change == TransformChange::Hierarchy || !synced_ || placed_) {
        MarkLayoutDirty();
        return;
    }
    Vec3 lp = t.localPosition();
    if ((lp.x != written_.x || lp.y != written_.y) && !movedFromOutside_) {
        movedFromOutside_ = true;
        MovedFromOutside().emplace_back(this);
    }
}

std::vector<Ref<RectTransform>>& RectTransform::MovedFromOutside() {
    static std::vector<Ref<RectTransform>> moved;
    return moved;
}

std::vector<Ref<RectTransform>> RectTransform::TakeMovedFromOutside() {
    std::vector<Ref<RectTransform>> out;
    out.swap(MovedFromOutside());
    for (auto& r : out)
        if (RectTransform* rt = r.Get()) rt->movedFromOutside_ = false;
    return out;
}

Vec2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (RectTransform* parent = parentRect()) parent->Refresh();
    Vec2 ref = AnchorReferenceIn(ParentRect());
    SyncFromTransform(ref);
    anchoredPosition_ = p;
    WriteTransform(ref);
}

void RectTransform::SetSize(Vec2 s) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : kCanvasSize;
    Vec2 amin = anchorMin, amax = anchorMax;
    sizeDelta = Vec2{s.x - ps.x * (amax.x - amin.x), s.y - ps.y * (amax.y - amin.y)};
}

Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition(), sd = sizeDelta, pv = pivot;
    return {ap.x - sd.x * pv.x, ap.y - sd.y * pv.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition(), sd = sizeDelta, pv = pivot;
    return {ap.x + sd.x * (1 - pv.x), ap.y + sd.y * (1 - pv.y)};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    Vec2 sd = sizeDelta, pv = pivot;
    SetAnchoredPosition({min.x + sd.x * pv.x, min.y + sd.y * pv.y});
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
