// The UI's engine module. Each frame, after the game's LateUpdate and the tweens, it lays out every
// canvas (rectangles, layout groups, scroll views) when something the layout reads has changed, and
// then hands the pointer to the widgets: the
// topmost raycast-target graphic under the pointer (canvases by sorting order, later siblings over
// earlier ones, children over their parent, clipped by masks) decides who takes a press. A graphic
// whose button, toggle or slider is not usable lets the pointer through to what lies below; any other
// graphic (a popup's backdrop) swallows it. A click is a down and an up on the same handler; a drag that
// starts on a button inside a scroll view goes to the scroll view and cancels the click.
//
// Headless runs are the same: tests feed Input::FeedPointer and step the engine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Joystick;
class LayoutGroup;
class RectTransform;
class ScrollView;
class PointerHandler;

class EventSystem : public EngineModule {
public:
    static constexpr float kDragThreshold = 10;  // canvas units a press moves before a drag begins

    // The module of the current engine, or nullptr before the first canvas.
    static EventSystem* Current();

    void LateFrame() override;
    int Order() const override { return 500; }

    void AddCanvas(Canvas* c);
    void AddJoystick(Joystick* j);
    // Active canvases, bottom first (drawing order).
    std::vector<Canvas*> Canvases();
    // The latest enabled stick, or nullptr.
    Joystick* ActiveJoystick();

    // Layout of every canvas: rectangles, layout groups, scroll view contents. It runs when something
    // that the layout reads has changed since the last one, or when forced.
    void UpdateCanvases(bool force = false);
    // Hands this frame's pointer to the widgets.
    void ProcessPointer();

    struct Hit {
        GameObject* object = nullptr;  // the graphic's object, nullptr when nothing was hit
        Component* press = nullptr;    // handler that takes the press, if any
        Component* drag = nullptr;     // handler that takes a drag, if any
    };
    Hit Raycast(Vec2 canvasPoint);

    // The handler holding the current press (tests).
    Component* pressed() const { return press_.Get(); }
    // Layout passes run so far (tests and benchmarks).
    uint64_t layoutPasses() const { return layoutPasses_; }

private:
    void ResetPress();
    void WalkLayout(Transform& t, const Rect* parent, bool placed, bool inScroll, bool gather);
    static bool LaidOutByCanvas(const RectTransform& rt);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Joystick>> joysticks_;
    uint64_t nextJoin_ = 1;
    bool laidOut_ = false;
    uint64_t laidOutVersion_ = 0;
    uint64_t layoutPasses_ = 0;
    std::vector<LayoutGroup*> groups_;  // scratch lists of one layout pass
    std::vector<ScrollView*> scrolls_;

    Ref<Component> press_, drag_;
    bool pressActive_ = false, dragging_ = false, pressCancelled_ = false;
    Vec2 pressPosition_{}, lastPosition_{};
};

}  // namespace engine
