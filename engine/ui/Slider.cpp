/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Each change,
 * by code or pointer, goes through SetValueWithoutNotify, which clamps, stores and redraws;
 * SetValue adds the notification.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    v = math::Clamp(v, min_, max_);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetRange(float min, float max) {
    if (std::isnan(min)) min = 0;
    if (std::isnan(max)) max = min;
    // NaN is replaced before this comparison, which it would always fail. Both bounds are stored
    // before SetValue, since clamping reads them: a value of 1 moved to the range 2 to 5 becomes 2
    // and notifies.
    if (min > max) std::swap(min, max);
    min_ = min;
    max_ = max;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compares the clamped result, so setting 20 on a slider already at its maximum of 10 notifies
    // nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f;
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) t = 0;
    SetValue(math::Lerp(min_, max_, math::Clamp01(t)));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        switch (direction) {
            case SliderDirection::LeftToRight:
                fill->SetAnchors({0, 0}, {t, 1});
                break;
            case SliderDirection::RightToLeft:
                fill->SetAnchors({1 - t, 0}, {1, 1});
                break;
            case SliderDirection::BottomToTop:
                // Since y runs down, the fill grows from the bottom by raising its top edge: t =
                // 0.25 covers 0.75 to 1.
                fill->SetAnchors({0, 1 - t}, {1, 1});
                break;
            case SliderDirection::TopToBottom:
                fill->SetAnchors({0, 0}, {1, t});
                break;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        switch (direction) {
            case SliderDirection::LeftToRight:
                // Both anchors share one coordinate along the axis, so the handle's length there
                // comes from its sizeDelta alone.
                handle->SetAnchors({t, 0}, {t, 1});
                break;
            case SliderDirection::RightToLeft:
                handle->SetAnchors({1 - t, 0}, {1 - t, 1});
                break;
            case SliderDirection::BottomToTop:
                handle->SetAnchors({0, 1 - t}, {1, 1 - t});
                break;
            case SliderDirection::TopToBottom:
                handle->SetAnchors({0, t}, {1, t});
                break;
        }
    }
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    Vec2 p = rt->CanvasToLocalPoint(canvasPoint);
    float t = 0;
    switch (direction) {
        case SliderDirection::LeftToRight:
            // Point and rectangle are both relative to the pivot. With width 200 and a centred
            // pivot, r.x is -100, so p.x = -50 gives 0.25. Points beyond the ends are clamped by
            // SetNormalizedValue.
            t = r.w > 0 ? (p.x - r.x) / r.w : 0;
            break;
        case SliderDirection::RightToLeft:
            t = r.w > 0 ? 1 - (p.x - r.x) / r.w : 0;
            break;
        case SliderDirection::BottomToTop:
            t = r.h > 0 ? 1 - (p.y - r.y) / r.h : 0;
            break;
        case SliderDirection::TopToBottom:
            t = r.h > 0 ? (p.y - r.y) / r.h : 0;
            break;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    // The press is recorded even when the slider is not interactable; only the value change is
    // guarded.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
