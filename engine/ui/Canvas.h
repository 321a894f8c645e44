// The root of a screen: a 720 x 1280 portrait canvas that the renderer scales to fit the window. Widgets
// are the objects below it; they are drawn parent first, children in order, and the pointer goes to the
// topmost one. Canvases are drawn by ascending sorting order (equal orders in the order they were first
// enabled), so a higher order lies on top. A canvas below another canvas is a separate layer with its
// own order, laid out as part of its parent.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // Adds a full-screen RectTransform when the object has none, and joins the event system.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    // No canvas above it.
    bool isRootCanvas() const;
    // Order in which it joined (ties of sorting order).
    uint64_t joinOrder() const { return joinOrder_; }

    // Lays every canvas out now (layout groups, scroll views), as the frame does before drawing.
    static void ForceUpdateCanvases();

private:
    friend class EventSystem;
    uint64_t joinOrder_ = 0;
};

}  // namespace engine
