// The rectangle of a UI object, in canvas units (720 x 1280, origin top left, x right, y down). Anchors
// are fractions of the parent's rectangle ((0, 0) its top left, (1, 1) its bottom right); the pivot is
// the fraction of this rectangle that the position refers to; anchoredPosition is the pivot's offset
// from the anchor point; sizeDelta is the size beyond the distance between the anchors.
//
// The object's Transform stays the truth for the hierarchy, rotation and scale (popup scale tweens): its
// local position is the pivot relative to the parent's pivot, kept in step with anchoredPosition both
// ways, so moving the transform (a tween, a damage number placed by a local point) moves the rectangle.
// A RectTransform whose parent has none is laid out against the whole canvas.
//
// Layout runs only when something it reads has changed: a rectangle's anchors, pivot or size, the
// hierarchy below a canvas (objects added, removed, reordered, switched on or off), a move or turn of a
// rectangle that a layout group or scroll view places, or a layout group's or scroll view's settings.
// Each such change moves one counter (LayoutVersion) that the event system compares with the one it last
// laid out at. A rectangle that something else moved (a floating damage number) only waits to take the
// move into its anchored position at the end of the frame, as a whole layout would.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TransformListener.h"

namespace engine {

class RectTransform : public Component, public TransformListener {
public:
    static constexpr Vec2 kCanvasSize{720, 1280};

    // An anchor, the pivot or the size delta: reads as a Vec2, and a write that changes it calls for a
    // layout.
    class Value {
    public:
        explicit Value(Vec2 v) : v_(v) {}
        Value(const Value&) = delete;
        operator Vec2() const { return v_; }
        Vec2 get() const { return v_; }
        Value& operator=(Vec2 v) {
            if (!(v == v_)) {
                v_ = v;
                MarkLayoutDirty();
            }
            return *this;
        }
        Value& operator=(const Value& o) { return *this = o.v_; }

    private:
        Vec2 v_;
    };

    Value anchorMin{Vec2{0.5f, 0.5f}};
    Value anchorMax{Vec2{0.5f, 0.5f}};
    Value pivot{Vec2{0.5f, 0.5f}};
    Value sizeDelta{Vec2{100, 100}};

    // The counter of changes that call for a layout, and a change that does.
    static uint64_t LayoutVersion() { return layoutVersion_; }
    static void MarkLayoutDirty() { ++layoutVersion_; }
    // Rectangles moved from outside since the last layout, each until it takes the move in (or a
    // layout does). Taking the list empties it.
    static std::vector<Ref<RectTransform>> TakeMovedFromOutside();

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
    // The same inside the given rectangle of its parent (nullptr: the canvas), for walks that carry the
    // parent's rectangle down. `placed` says whether a layout group or scroll view places this
    // rectangle, so that moving it calls for a layout. Returns this rectangle's own rect().
    Rect RefreshIn(const Rect* parent, bool placed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~RectTransform() override;
    void OnTransformChanged(Transform& t, TransformChange change) override;

private:
    Vec2 SizeIn(Vec2 parentSize) const;
    Vec2 AnchorReferenceIn(const Rect& parent) const;
    Rect ParentRect() const;
    void SyncFromTransform(Vec2 ref) const;
    void WriteTransform(Vec2 ref) const;

    static std::vector<Ref<RectTransform>>& MovedFromOutside();

    static inline uint64_t layoutVersion_ = 1;
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 written_{};  // the local position last written to the transform
    mutable bool synced_ = false;
    bool placed_ = false;     // a layout group or scroll view places it (as of the last layout)
    bool listening_ = false;  // set as its transform's listener
    bool movedFromOutside_ = false;
};

// The RectTransform of an object, or nullptr.
RectTransform* RectOf(GameObject* obj);

}  // namespace engine
