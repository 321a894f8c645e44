// The label's markup: "<b>…</b>" bold, "<color=#RRGGBB>…</color>" or "#RRGGBBAA", "<size=N>…</size>"
// (N in canvas units). Tags nest; a closing tag ends the latest open tag of its kind; an open tag left
// unclosed runs to the end. Anything that is not one of these tags, well formed (unknown names, bad
// colours, a closing tag with nothing open), is kept as ordinary text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextMeasure.h"

namespace engine {

class RichText {
public:
    // Splits text into runs of one style each, starting from `base`. Empty runs are left out.
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
