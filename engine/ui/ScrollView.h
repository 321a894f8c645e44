// A viewport onto a larger content rectangle that the player drags. The scroll state is the normalized
// position, kept in [0, 1] on each axis: horizontal 0 shows the content's left end and 1 its right end;
// vertical 1 shows its top and 0 its bottom. Each frame, after layout, the content is placed for that
// state, so a position set before the content has its final size still holds once it does. The
// viewport (by default the scroll view's own rectangle) clips the content; the content should be a
// child of the viewport. A content no larger than the viewport does not move.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<Vec2> onValueChanged;  // (horizontal, vertical) after a drag or a set

    float horizontalNormalizedPosition() const { return position_.x; }
    float verticalNormalizedPosition() const { return position_.y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    // How far the content reaches beyond the viewport, in viewport units (0 when it fits).
    Vec2 ScrollableExtent() const;
    RectTransform* viewRect() const;

    // Places the content for the current position (the event system calls it after layout).
    void UpdateContent();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whether the content, viewport or directions of any enabled scroll view changed since the last
    // call (which notes them all).
    static bool AnySettingsChanged();
    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    bool IsInteractable() const override;
    void OnDrag(const PointerEvent& e) override;
    // One notch of the wheel moves the content by `wheelStep` canvas units.
    void OnScroll(const PointerEvent& e, float notches) override;
    float wheelStep = 80;

private:
    struct Frame {
        Rect view;     // viewport rectangle, viewport-local
        Rect content;  // content rectangle in viewport-local units
        bool valid = false;
    };
    Frame Measure() const;

    struct Settings {
        const RectTransform* content = nullptr;
        const RectTransform* viewport = nullptr;
        bool horizontal = false, vertical = false;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const;
    static std::vector<ScrollView*>& Enabled();

    Vec2 position_{0, 1};
    Settings noted_;
};

}  // namespace engine
