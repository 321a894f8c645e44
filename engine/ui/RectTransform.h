// The rectangle of a UI object, in canvas units (720 x 1280, origin top left, x right, y down). Anchors
// are fractions of the parent's rectangle ((0, 0) its top left, (1, 1) its bottom right); the pivot is
// the fraction of this rectangle that the position refers to; anchoredPosition is the pivot's offset
// from the anchor point; sizeDelta is the size beyond the distance between the anchors.
//
// The object's Transform stays the truth for the hierarchy, rotation and scale (popup scale tweens): its
// local position is the pivot relative to the parent's pivot, kept in step with anchoredPosition both
// ways, so moving the transform (a tween, a damage number placed by a local point) moves the rectangle.
// A RectTransform whose parent has none is laid out against the whole canvas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    static constexpr Vec2 kCanvasSize{720, 1280};

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Sets the size of the rectangle, keeping the anchors (sizeDelta absorbs the difference).
    void SetSize(Vec2 size);
    // The edges relative to the anchors: offsetMin is the top-left corner's, offsetMax the bottom-right's.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Width and height, and the rectangle relative to the pivot, both unscaled.
    Vec2 size() const;
    Rect rect() const;
    // The rectangle in canvas units (bounding box of the scaled, rotated corners).
    Rect GetWorldRect() const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    // Canvas point <-> point relative to this rectangle's pivot in its own (unscaled) units.
    Vec2 CanvasToLocalPoint(Vec2 canvasPoint) const;
    Vec2 LocalToCanvasPoint(Vec2 local) const;
    // Converts a screen point (camera pixels, origin bottom left, y up) into `rect`'s local space.
    // False when rect is null.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint, Vec2* local);

    // The parent's RectTransform, or nullptr at the top.
    RectTransform* parentRect() const;
    // Brings the transform's local position of this rectangle and its ancestors up to date.
    void Refresh() const;
    // The same for this rectangle alone, its parent being up to date (top-down walks).
    void RefreshSelf() const;

private:
    Vec2 AnchorReference() const;
    void SyncFromTransform() const;
    void WriteTransform() const;

    mutable Vec2 anchoredPosition_{};
    mutable Vec2 written_{};  // the local position last written to the transform
    mutable bool synced_ = false;
};

// The RectTransform of an object, or nullptr.
RectTransform* RectOf(GameObject* obj);

}  // namespace engine
