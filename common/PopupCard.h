// The card of a popup, the one way every screen builds one, hub, progression, services and battle alike:
// a dim backdrop over the whole screen (a touch on it hides the popup, or it only holds back the touches
// meant for what lies behind), the rounded card on it and, where the screen puts them, the card's title and
// its red close button. A popup hides by switching its root off; its component then runs its own hide step.
// The parts are made in the order they are asked for, so a screen keeps its own draw order.
#pragma once

#include <functional>
#include <string>

#include "core/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Label;
class Transform;
}  // namespace engine

class PopupCard {
public:
    enum class Backdrop { Blocks, Hides };

    engine::GameObject* root = nullptr;
    engine::Image* card = nullptr;
    // Switches the root off.
    std::function<void()> hide;

    // The backdrop "Backdrop" and the card "Panel" of `size` under `root`, which the caller has laid over
    // the screen.
    static PopupCard On(engine::GameObject& root, engine::Vec2 size, Backdrop backdrop = Backdrop::Hides);
    // A new root named `name` stretched over `parent`, with its backdrop and card.
    static PopupCard Create(engine::Transform* parent, const std::string& name, engine::Vec2 size,
                            Backdrop backdrop = Backdrop::Blocks);
    // The look most popups share: `root` stretched over the screen, a backdrop that hides it, the title in
    // large type and the close button along the card's top edge, and the card growing in.
    static PopupCard Titled(engine::GameObject& root, const std::string& titleTerm, engine::Vec2 size);

    engine::Transform* panel() const;
    // Puts the card at `position` from the screen's centre.
    const PopupCard& At(engine::Vec2 position) const;
    // The title "Label_Title": the term's text in bold type, following the language.
    engine::Label* Title(const std::string& term, float fontSize, engine::Vec2 position, engine::Vec2 box,
                         engine::Color color = Palette::text) const;
    // The close button "Button_Close" at `position` on the card; it hides the popup.
    engine::Button* Close(engine::Vec2 position) const;
    // The card grows from `from` (85 %) to its size with a slight overshoot.
    void ScaleIn(float from = 0.85f) const;
};
