// The base of the layout groups: they place the active children of their object (inactive ones are
// skipped and keep their place in nothing) inside the object's rectangle less the padding, aligned by
// childAlignment. A placed child is anchored at the parent's top-left corner. With fitWidth / fitHeight
// the group also sizes its own rectangle to its content (a scroll view's content growing with its rows).
// The event system lays every group out before drawing and before the pointer is handled, in each frame
// where something the layout reads has changed (a change of a group's own settings counts): first the
// fitted sizes, innermost groups first, then the placement from the outside in.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitWidth = false;
    bool fitHeight = false;

    // The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Width and height the content needs, padding included.
    virtual Vec2 ContentSize() const = 0;
    // Sizes the group's own rectangle when it fits its content.
    void Fit();
    // Places (and, where asked, sizes) the children.
    virtual void Arrange() = 0;
    // Fit and Arrange of this group at once (tests, or a screen that reads positions right away).
    void LayoutNow();

    void OnEnable() override;
    void OnDisable() override;
    // Whether a setting of any enabled group changed since the last call (which notes them all).
    static bool AnySettingsChanged();

protected:
    // The group's settings as numbers, compared from one frame to the next.
    struct Settings {
        std::array<float, 16> values{};
        size_t count = 0;
        void Add(float v) {
            if (count < values.size()) values[count++] = v;
        }
        bool operator==(const Settings&) const = default;
    };
    virtual void ReadSettings(Settings& s) const;

    RectTransform* self() const;
    Vec2 InnerSize() const;
    static void Place(RectTransform* child, Vec2 topLeft, Vec2 size);

private:
    static std::vector<LayoutGroup*>& Enabled();
    Settings noted_;
};

}  // namespace engine
