// A text in a rectangle: font size (canvas units), weight, colour, alignment of the lines inside the
// rectangle, word wrapping at the rectangle's width and rich-text markup (see RichText). Lines break at
// "\n" and, when wrapping, between words (a word longer than the line breaks between characters). The
// laid-out lines are cached until the text, style or width changes. Labels do not catch the pointer
// unless raycastTarget is set.
//
// Text that may not fit its rectangle picks an overflow mode: Shrink draws it smaller (down to
// minShrink of its size) until every line fits the rectangle's width and height; Ellipsis keeps the
// lines that fit the height and cuts the last one with "..." where it is wider than the rectangle.
// Whatever the mode, a wrapping label whose longest word is wider than its rectangle draws smaller (down
// to minShrink) so that the word stays whole: only a word that does not fit even then breaks between
// characters. In the default mode a wrapping text that takes more lines than the rectangle's height holds
// draws smaller too (down to minShrink), until its lines fit or it takes one line; a single line taller
// than its rectangle is left as it is. A longer English text thus fits its box as a Korean one does.
#pragma once

#include <string>
#include <vector>

#include "engine/render/TextMeasure.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 32;
    FontWeight weight = FontWeight::Regular;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;  // multiple of each line's height

    enum class Overflow { Overflow, Shrink, Ellipsis };
    Overflow overflow = Overflow::Overflow;
    float minShrink = 0.5f;  // smallest scale Shrink may use

    void SetText(std::string t) { text = std::move(t); }
    // The text as shown, without markup.
    std::string GetParsedText() const;
    // The styled runs of the whole text.
    std::vector<TextRun> GetRuns() const;

    struct Line {
        std::vector<TextRun> runs;
        Vec2 size;
    };
    // Lines for a given width in canvas units (wrapping only when wrap is set and width > 0).
    const std::vector<Line>& LayoutLines(float width) const;
    // The size the lines take at the label's current width.
    Vec2 TextSize() const;
    // The scale the text is drawn at (below 1 when Shrink makes it fit, or to keep the longest word
    // whole) and the lines it draws: at that scale, and cut with "..." in Ellipsis mode.
    float FitScale() const;
    std::vector<Line> ShownLines() const;

    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    struct CacheKey {
        std::string text;
        float fontSize = 0, width = -1, lineSpacing = 0;
        FontWeight weight = FontWeight::Regular;
        Color color;
        bool wrap = false, richText = false;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cacheKey_;
    mutable std::vector<Line> cache_;
    mutable bool cacheValid_ = false;
    // The shrink found for a rectangle, kept until the text, style or rectangle changes.
    mutable CacheKey fitKey_;
    mutable float fitHeight_ = -1, fitScale_ = 1, fitMinShrink_ = -1;
    mutable Overflow fitOverflow_ = Overflow::Overflow;
    float ComputeFitScale(float width, float height) const;
    float WidestWord() const;
};

}  // namespace engine
