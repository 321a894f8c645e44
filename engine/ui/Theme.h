// The one palette and text scale of the game's screens. Flat and bright: navy background, slate panels
// with rounded corners and a soft shadow, gold for gold, violet for gems, green to confirm, red to refuse
// or warn. Text sizes come from one scale (canvas units) and every touch target is at least 88 units.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Theme {
    static constexpr Color background = Color::FromRGB(0x1B2338);
    static constexpr Color backgroundDeep = Color::FromRGB(0x121828);
    static constexpr Color panel = Color::FromRGB(0x2E3A55);
    static constexpr Color panelLight = Color::FromRGB(0x3E4C6B);
    static constexpr Color gold = Color::FromRGB(0xF5C542);
    static constexpr Color gem = Color::FromRGB(0x9D6BFF);
    static constexpr Color confirm = Color::FromRGB(0x38C172);
    static constexpr Color danger = Color::FromRGB(0xE5484D);
    static constexpr Color text = Color::FromRGB(0xF4F6FB);
    static constexpr Color textMuted = Color::FromRGB(0xA9B4C9);
    static constexpr Color textDark = Color::FromRGB(0x1B2338);
    static constexpr Color backdrop = Color(0, 0, 0, 0.6f);  // behind a popup
    static constexpr Color gaugeBack = Color::FromRGB(0x141A2A);

    // The text scale.
    static constexpr float kTextCaption = 22;
    static constexpr float kTextSmall = 26;
    static constexpr float kTextBody = 30;
    static constexpr float kTextLarge = 36;
    static constexpr float kTextTitle = 44;
    static constexpr float kTextHeadline = 56;
    static constexpr float kTextDisplay = 72;

    static constexpr float kTouchTarget = 88;   // smallest side of anything the player taps
    static constexpr float kCornerRadius = 20;  // of panels and buttons
    static constexpr float kSpacing = 16;
    static constexpr float kPadding = 24;
};

}  // namespace engine
