// Measuring text in canvas units, without a window and without SDL's headers: what the UI needs to lay
// labels out (their lines, wrapping, shrinking), also in tests. A run is one piece of a line in one
// style; the renderer draws runs as they are measured here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"

namespace engine {

// One piece of a line of text: the UI's rich-text parser turns "<b>", "<size=N>", "<color=#RRGGBB>" into
// runs. size is the font's pixel size in canvas units.
struct TextRun {
    std::string text;  // UTF-8
    FontWeight weight = FontWeight::Regular;
    float size = 32;
    Color color = Color::White();
};

// Width and line height of one line, in canvas units.
Vec2 MeasureText(std::string_view text, FontWeight weight, float size);
// Runs on one line sharing a baseline: their widths added up, and the line's height from the highest
// ascent to the lowest descent.
Vec2 MeasureRuns(std::span<const TextRun> runs);

}  // namespace engine
