/*
 * Rounds each font size to a whole pixel, at least 1, and has Fonts measure at that size.
 */
#include "engine/render/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 MeasureText(std::string_view text, FontWeight weight, float size) {
    return Fonts::Measure(text, weight, std::max(1, static_cast<int>(std::lround(size))));
}

Vec2 MeasureRuns(std::span<const TextRun> runs) {
    float width = 0, ascent = 0, descent = 0;
    for (const TextRun& run : runs) {
        int px = std::max(1, static_cast<int>(std::lround(run.size)));
        Vec2 m = Fonts::Measure(run.text, run.weight, px);
        float a = Fonts::Ascent(run.weight, px);
        width += m.x;
        ascent = std::max(ascent, a);
        // Heights 30 and 32 with ascents 24 and 20 give 24 + 12 = 36, taller than either run.
        descent = std::max(descent, m.y - a);
    }
    return {width, ascent + descent};
}

}  // namespace engine
