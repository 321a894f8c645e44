// Builders for the common widgets, since screens and templates are built in code. Each makes a named
// object under `parent` with a RectTransform (anchored at the parent's centre unless said otherwise)
// and its widget components in the look of the Theme, and returns the main component; callers then
// position it through its RectTransform.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Theme.h"

namespace engine {

class Button;
class Canvas;
class Image;
class Joystick;
class Label;
class RectTransform;
class ScrollView;
class Slider;
class Toggle;
class Transform;

class UiFactory {
public:
    // A full-screen canvas at the scene root.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // An empty rectangle.
    static RectTransform* CreateRect(Transform* parent, const std::string& name, Vec2 size,
                                     Vec2 position = {});
    static Image* CreateImage(Transform* parent, const std::string& name, Vec2 size, Color color,
                              SpritePtr sprite = nullptr);
    // A rounded panel with a soft shadow; it catches the pointer.
    static Image* CreatePanel(Transform* parent, const std::string& name, Vec2 size,
                              Color color = Theme::panel);
    // A dark layer over the whole parent that swallows the pointer (behind a popup).
    static Image* CreateBackdrop(Transform* parent, const std::string& name, Color color = Theme::backdrop);
    static Label* CreateLabel(Transform* parent, const std::string& name, const std::string& text,
                              float fontSize = Theme::kTextBody, Color color = Theme::text,
                              Alignment alignment = Alignment::MiddleCenter, Vec2 size = {600, 60});
    // A rounded button with a centred label named "Label"; each side is at least the touch target.
    static Button* CreateTextButton(Transform* parent, const std::string& name, const std::string& text,
                                    Vec2 size, Color color = Theme::confirm,
                                    std::function<void()> onClick = {});
    // A switch with a checkmark child "Checkmark" shown while on.
    static Toggle* CreateToggle(Transform* parent, const std::string& name, Vec2 size, bool on = false);
    // A bar with a "Fill" child; a gauge unless interactable.
    static Slider* CreateSlider(Transform* parent, const std::string& name, Vec2 size,
                                Color fill = Theme::confirm, Color back = Theme::gaugeBack,
                                bool interactable = false);
    // A clipping viewport with a "Content" child that grows with a vertical (or horizontal) layout.
    static ScrollView* CreateScrollView(Transform* parent, const std::string& name, Vec2 size,
                                        bool vertical = true, float spacing = Theme::kSpacing);
    // A round base with a "Knob" child.
    static Joystick* CreateJoystick(Transform* parent, const std::string& name, float diameter);

    // A rounded-rectangle sprite whose corners are `radius` units for a rectangle of this size.
    static SpritePtr RoundedSprite(Vec2 size, float radius = Theme::kCornerRadius);
};

}  // namespace engine
