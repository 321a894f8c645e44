/*
 * Keeps the transform tree linked both ways and converts between local and world values by
 * recursing up the parents. World values are computed on demand rather than stored, so moving a
 * parent needs no update of its children. Setters convert world input to local values through the
 * current parent, then report the change.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose must be read before parent_ changes, since it is computed through the old
    // parent.
    Vec3 world = position();
    float worldRot = rotationZ();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_->ChildrenChanged();
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->ChildrenChanged();
    }
    Changed(TransformChange::Hierarchy);
    if (keepWorld) {
        SetPosition(world);
        SetRotationZ(worldRot);
    }
    // The object's active state also depends on its ancestors, so it is worked out again under the
    // new parent; a root counts as having an active one.
    owner_->RefreshActive(parent_ ? parent_->owner_->activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts places after this child was taken out: moving A to 1 in A, B, C gives B, A,
    // C.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    // Only the parent's listener is told; this transform's stamp stays, as its world pose does not
    // depend on the order.
    parent_->ChildrenChanged();
}

void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to it.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so a failed search below one goes on to the next.
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// The order is scale, turn, move: with scale 2, a 90 degree turn in a y-up frame and position (5,
// 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled = Vec3::Scale(local, localScale_);
    Vec2 rotated = math::Rotate(scaled.xy(), FrameTurn(localEuler_.z));
    Vec3 inParent{rotated.x + localPosition_.x, rotated.y + localPosition_.y, scaled.z + localPosition_.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition_;
    Vec2 unrotated = math::Rotate(d.xy(), -FrameTurn(localEuler_.z));
    // An axis scaled to zero cannot be undone, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(d.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Changed(TransformChange::Local);
}

float Transform::rotationZ() const {
    return localEuler_.z + (parent_ ? parent_->rotationZ() : 0.f);
}

void Transform::SetRotationZ(float degrees) {
    localEuler_.z = degrees - (parent_ ? parent_->rotationZ() : 0.f);
    Changed(TransformChange::Local);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::right() const {
    float r = FrameTurn(rotationZ()) * kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

Vec3 Transform::up() const {
    float r = FrameTurn(rotationZ()) * kDeg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

}  // namespace engine
