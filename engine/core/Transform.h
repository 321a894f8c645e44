// Where a game object is: its parent, its ordered children, and its local position, rotation (Euler
// angles in degrees; the battle turns about z) and scale. World values compose up the parent chain in the
// x-y plane. A transform belongs to exactly one game object and lives as long as it does.
//
// A positive turn about z is counter-clockwise as seen on the screen, for the children's positions as for
// the drawn shapes, in the world (y up) as on the canvas (y down, the frame of every rectangle of the UI,
// which marks its transform as such): a child ahead of a turned parent stays ahead of its drawn shape.
//
// Every change of the local values or of the parent gives the transform a new stamp from one counter
// that only grows; the largest stamp up the parent chain (WorldStamp) thus changes whenever the world
// position, rotation or scale may have changed, which lets the physics skip colliders that did not move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TransformListener.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner), stamp_(++changeCounter_) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Moves under a new parent (nullptr: the scene root). With keepWorld the world position stays.
    void SetParent(Transform* parent, bool keepWorld = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Finds a direct child by name, or a path "a/b/c".
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Changed(TransformChange::Local);
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        Changed(TransformChange::Local);
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Changed(TransformChange::Local);
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // World rotation about z, in degrees (x and y angles do not compose).
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vec3 lossyScale() const;
    // Whether this transform's own frame has y pointing down the screen (the canvas), where turning
    // counter-clockwise as seen takes +x away from +y.
    bool yDown() const { return yDown_; }
    void SetYDown(bool down) {
        if (down == yDown_) return;
        yDown_ = down;
        Changed(TransformChange::Local);
    }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // +x of this transform in world space (the direction it faces).
    Vec3 right() const;
    Vec3 up() const;

    // The stamp of the last change of this transform, and the largest one up to the root.
    uint64_t stamp() const { return stamp_; }
    uint64_t WorldStamp() const {
        uint64_t s = stamp_;
        for (const Transform* p = parent_; p; p = p->parent_) s = p->stamp_ > s ? p->stamp_ : s;
        return s;
    }

    // The listener hears every change from now on (nullptr: none). A transform has one at most.
    void SetListener(TransformListener* l) { listener_ = l; }
    TransformListener* listener() const { return listener_; }

private:
    friend class GameObject;
    friend class Engine;
    void Changed(TransformChange what) {
        stamp_ = ++changeCounter_;
        if (listener_) listener_->OnTransformChanged(*this, what);
    }
    // Tells this transform's listener that a child came, went or moved in the order.
    void ChildrenChanged() {
        if (listener_) listener_->OnTransformChanged(*this, TransformChange::Hierarchy);
    }

    static inline uint64_t changeCounter_ = 0;
    GameObject* owner_;
    uint64_t stamp_;
    TransformListener* listener_ = nullptr;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    bool yDown_ = false;
    // The turn of the local z angle as the plane's mathematics reads it in this transform's frame.
    float FrameTurn(float degrees) const { return yDown_ ? -degrees : degrees; }
};

}  // namespace engine
