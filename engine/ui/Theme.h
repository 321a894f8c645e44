// The look the widget factory gives by default: the text scale, the smallest touch target, the corner
// radius and spacing, and the widget colours. The colours are plain greys until an app installs its own
// palette at start; the sizes are fixed. Every touch target is at least 88 units.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Theme {
    // The widget colours: panels, their lighter tone, text, the confirm and refuse buttons, the accent of
    // a gauge or a highlight, the layer behind a popup and the empty part of a gauge.
    inline static Color panel = Color::FromRGB(0x3A3A3A);
    inline static Color panelLight = Color::FromRGB(0x555555);
    inline static Color text = Color::FromRGB(0xF0F0F0);
    inline static Color confirm = Color::FromRGB(0x4C9A5C);
    inline static Color danger = Color::FromRGB(0xB04848);
    inline static Color accent = Color::FromRGB(0xD0D0D0);
    inline static Color backdrop = Color(0, 0, 0, 0.6f);
    inline static Color gaugeBack = Color::FromRGB(0x1E1E1E);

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
