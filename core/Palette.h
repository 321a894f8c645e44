// The one palette of the game's screens. Flat and bright: navy background, slate panels with rounded
// corners and a soft shadow, gold for gold, violet for gems, green to confirm, red to refuse or warn.
// `Install` hands the colours the widget factory uses by default to the UI toolkit; the start-up wiring
// calls it before the first scene. Text sizes and touch targets are the toolkit's (engine::Theme).
#pragma once

#include "engine/core/Math.h"

struct Palette {
    static constexpr engine::Color background = engine::Color::FromRGB(0x1B2338);
    static constexpr engine::Color backgroundDeep = engine::Color::FromRGB(0x121828);
    static constexpr engine::Color panel = engine::Color::FromRGB(0x2E3A55);
    static constexpr engine::Color panelLight = engine::Color::FromRGB(0x3E4C6B);
    static constexpr engine::Color gold = engine::Color::FromRGB(0xF5C542);
    static constexpr engine::Color gem = engine::Color::FromRGB(0x9D6BFF);
    static constexpr engine::Color confirm = engine::Color::FromRGB(0x38C172);
    static constexpr engine::Color danger = engine::Color::FromRGB(0xE5484D);
    static constexpr engine::Color text = engine::Color::FromRGB(0xF4F6FB);
    static constexpr engine::Color textMuted = engine::Color::FromRGB(0xA9B4C9);
    static constexpr engine::Color textDark = engine::Color::FromRGB(0x1B2338);
    // The one dim level behind every popup and full-screen screen (the widget factory's default backdrop).
    static constexpr engine::Color backdrop = engine::Color(0, 0, 0, 0.6f);
    static constexpr engine::Color gaugeBack = engine::Color::FromRGB(0x141A2A);

    static void Install();
};
