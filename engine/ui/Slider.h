// A value between minValue and maxValue shown as a filled bar: health, stamina, experience and loading
// gauges, and (when interactable) a bar the player drags. The value is always clamped to the range
// (NaN reads as minValue); the fill rectangle's anchors follow the normalized value. onValueChanged runs
// with the new value when it changes.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets the range (swapped when given backwards) and clamps the value into it.
    void SetRange(float min, float max);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Start() override { UpdateVisuals(); }
    // A gauge is drawn in its own colours whether or not it can be dragged.
    Color StateTint() const override { return Color::White(); }

private:
    float Clamp(float v) const;
    void SetFromPointer(Vec2 canvasPoint);

    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
