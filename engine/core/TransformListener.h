// Something that wants to hear when a transform changes: its local position, rotation or scale
// (`Local`), or its place in the hierarchy (`Hierarchy`: a new parent, a new sibling order, a child
// added or removed, the object switched on or off). A transform has at most one listener; the UI's
// rectangles use it to know when a layout is due.
#pragma once

namespace engine {

class Transform;

enum class TransformChange { Local, Hierarchy };

class TransformListener {
public:
    virtual void OnTransformChanged(Transform& t, TransformChange change) = 0;

protected:
    ~TransformListener() = default;
};

}  // namespace engine
