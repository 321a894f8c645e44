/*
 * Keeps a normalized position and moves the content rectangle to match it. Drags, wheel notches
 * and the setters change the position, then UpdateContent measures both rectangles in viewport
 * units and shifts the content by the difference between where it is and where it belongs. Because
 * it corrects from the measured place, it can be called repeatedly. Enabled views are also kept in
 * a shared list, through which changes to their settings are noticed.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// NaN becomes 0, so the stored position stays a number within [0, 1].
float Clean(float v) {
    return std::isnan(v) ? 0.f : math::Clamp01(v);
}
}  // namespace

RectTransform* ScrollView::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollView::Start() {
    RectTransform* v = viewRect();
    if (v && !v->GetComponent<RectMask>()) v->gameObject()->AddComponent<RectMask>();
    UpdateContent();
}

ScrollView::Settings ScrollView::Current() const {
    return {content.Get(), viewport.Get(), horizontal, vertical};
}

std::vector<ScrollView*>& ScrollView::Enabled() {
    static std::vector<ScrollView*> views;
    return views;
}

void ScrollView::OnEnable() {
    Enabled().push_back(this);
    // Noted here so that AnySettingsChanged does not report the initial settings as a change;
    // enabling calls for a layout by itself.
    noted_ = Current();
    RectTransform::MarkLayoutDirty();
}

void ScrollView::OnDisable() {
    std::erase(Enabled(), this);
    RectTransform::MarkLayoutDirty();
}

bool ScrollView::AnySettingsChanged() {
    bool changed = false;
    for (ScrollView* v : Enabled()) {
        Settings now = v->Current();
        if (!(now == v->noted_)) {
            v->noted_ = now;
            changed = true;
        }
    }
    return changed;
}

bool ScrollView::IsInteractable() const {
    return isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

ScrollView::Frame ScrollView::Measure() const {
    Frame f;
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!v || !c) return f;
    f.view = v->rect();
    Rect cr = c->rect();
    Vec2 a = v->CanvasToLocalPoint(c->LocalToCanvasPoint({cr.x, cr.y}));
    Vec2 b = v->CanvasToLocalPoint(c->LocalToCanvasPoint({cr.x + cr.w, cr.y + cr.h}));
    // Taking the minimum and the absolute difference keeps the width and height positive when a
    // negative scale swaps the corners.
    f.content = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    f.valid = true;
    return f;
}

Vec2 ScrollView::ScrollableExtent() const {
    Frame f = Measure();
    if (!f.valid) return {};
    return {std::max(0.f, f.content.w - f.view.w), std::max(0.f, f.content.h - f.view.h)};
}

// Listeners run on each call, even when the position stays the same, unlike after a drag.
void ScrollView::SetHorizontalNormalizedPosition(float v) {
    position_.x = Clean(v);
    UpdateContent();
    onValueChanged.Invoke(position_);
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
    position_.y = Clean(v);
    UpdateContent();
    onValueChanged.Invoke(position_);
}

void ScrollView::UpdateContent() {
    Frame f = Measure();
    if (!f.valid) return;
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    Vec2 extra{std::max(0.f, f.content.w - f.view.w), std::max(0.f, f.content.h - f.view.h)};
    Vec2 delta{};
    if (horizontal) delta.x = (f.view.x - position_.x * extra.x) - f.content.x;
    // Vertical 1 is the top, hence the 1 - y. With a view 400 high and content 1000 high, extra is
    // 600, and position 0.25 puts the content's top 450 above the view's. When the content fits,
    // extra is 0 and the top edges meet.
    if (vertical) delta.y = (f.view.y - (1 - position_.y) * extra.y) - f.content.y;
    if (std::fabs(delta.x) < 1e-3f && std::fabs(delta.y) < 1e-3f) return;

    // The move is in viewport units; the content's anchored position is in its parent's units.
    Vec2 w0 = v->LocalToCanvasPoint({0, 0}), w1 = v->LocalToCanvasPoint(delta);
    Transform* parent = c->transform().parent();
    // Converting two points and subtracting cancels the translation, leaving only the scale and
    // rotation between the spaces.
    Vec2 d = w1 - w0;
    if (parent)
        d = parent->InverseTransformPoint(Vec3(w1)).xy() - parent->InverseTransformPoint(Vec3(w0)).xy();
    c->SetAnchoredPosition(c->anchoredPosition() + d);
}

void ScrollView::OnScroll(const PointerEvent& e, float notches) {
    // Turning the wheel away from the player shows what lies above (or to the left), as dragging down does.
    Vec2 move = vertical ? Vec2{0, notches * wheelStep} : Vec2{notches * wheelStep, 0};
    // The position is advanced by the same move, so OnDrag's position minus delta gives back the
    // real pointer position.
    OnDrag(PointerEvent{e.position + move, e.pressPosition, move});
}

void ScrollView::OnDrag(const PointerEvent& e) {
    RectTransform* v = viewRect();
    if (!v) return;
    Vec2 d = v->CanvasToLocalPoint(e.position) - v->CanvasToLocalPoint(e.position - e.delta);
    Vec2 extra = ScrollableExtent();
    Vec2 before = position_;
    // The signs differ because vertical positions grow upwards while y grows downwards: with an
    // extent of 600, dragging down by 60 raises the vertical position from 0.5 to 0.6. The extent
    // checks also prevent a division by zero.
    if (horizontal && extra.x > 0) position_.x = Clean(position_.x - d.x / extra.x);
    if (vertical && extra.y > 0) position_.y = Clean(position_.y + d.y / extra.y);
    if (position_ == before) return;
    UpdateContent();
    onValueChanged.Invoke(position_);
}

}  // namespace engine
