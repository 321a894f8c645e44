// Small builders for the hub's screens, on top of the engine's widget factory: positioned labels, the
// currency icons (gold coin, gem, stone, action point), the menu buttons and the close button, and the
// mission star template the hub, its popups and the battle's result popups share. Everything in the
// look of the theme.
#pragma once

#include <functional>
#include <string>

#include "core/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Theme.h"

namespace engine {
class Button;
class Image;
class Label;
class Transform;
}  // namespace engine

class HubUi {
public:
    enum class Icon { Gold, Gem, Stone, ActionPoint, Power, Flag, Exp, Lock };

    static engine::Label* Text(engine::Transform* parent, const std::string& name, const std::string& text,
                               float fontSize, engine::Vec2 position, engine::Vec2 size,
                               engine::Color color = Palette::text,
                               engine::FontWeight weight = engine::FontWeight::Bold,
                               engine::Alignment alignment = engine::Alignment::MiddleCenter);
    static engine::Image* MakeIcon(engine::Transform* parent, const std::string& name, Icon icon, float size,
                                   engine::Vec2 position);
    // A round button with a caption under it (the menus), its picture a sprite path such as
    // "UiIcon/menu_shop"; the caption shows the text of a term and follows a change of language.
    static engine::Button* MenuButton(engine::Transform* parent, const std::string& name,
                                      const std::string& captionTerm, const std::string& iconPath,
                                      engine::Color color, engine::Vec2 position, float size = 104);
    // The close button of a popup: "Button_Close", a red 88 x 88 key with a white cross.
    static engine::Button* CloseButton(engine::Transform* parent, std::function<void()> onClick);

    // A mission star: its size and its colours when cleared and when still open. The hub's stars are
    // small, yellow and a faint white; the battle's result stars large, on its own two colours.
    struct StarLook {
        float size;
        engine::Color cleared, open;
    };
    static constexpr StarLook kHubStar{34, Palette::gold, Palette::starUnlit};
    static constexpr StarLook kBattleStar{80, Palette::battleStarLit, Palette::battleStarUnlit};
    static engine::Template Star(const std::string& name, const StarLook& look, bool cleared);
};
