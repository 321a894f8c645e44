// The game's fonts: NanumGothic Regular, Bold and ExtraBold from fonts-nanum, opened through SDL2_ttf on
// first use and cached by weight and pixel size. Measuring text works without a window, so the UI can lay
// labels out in tests. A missing font file is logged once with its path and its text then measures as
// empty and draws nothing; a missing ExtraBold falls back to the Bold file drawn emboldened.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontWeight { Regular, Bold, ExtraBold };

class Fonts {
public:
    // The folder of the font files (default /usr/share/fonts/truetype/nanum). Closes open fonts.
    static void SetFontDirectory(const std::string& dir);
    static std::string FontPath(FontWeight weight);

    // The font of a weight at an integer pixel size, or nullptr when its file is missing.
    static TTF_Font* Get(FontWeight weight, int pixelSize);
    // Width and line height of one line of UTF-8 text at a pixel size.
    static Vec2 Measure(std::string_view text, FontWeight weight, int pixelSize);
    static float Ascent(FontWeight weight, int pixelSize);
    static float LineHeight(FontWeight weight, int pixelSize);

    // Closes every font (the renderer calls it when it closes).
    static void CloseAll();
};

}  // namespace engine
