// What a widget implements to take the pointer from the event system. A press (down, then up and click)
// goes to the nearest handler above the widget hit that takes presses; a drag to the nearest that takes
// drags. A click is a down and an up on the same handler without a drag taken over by another handler.
// Positions are canvas units.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the last event of this press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }
    // A handler that is not interactable lets the pointer pass to what lies below it.
    virtual bool IsInteractable() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The mouse wheel over the handler (the nearest that takes drags), in notches.
    virtual void OnScroll(const PointerEvent&, float) {}
};

}  // namespace engine
