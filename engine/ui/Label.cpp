#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts with byte c.
size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

struct Token {
    TextRun run;  // one word, one run of spaces, or a line break (text "\n")
    float width = 0;
};

float Width(const TextRun& r) {
    return MeasureText(r.text, r.weight, r.size).x;
}

// Words, spaces and line breaks of the runs, each with its style.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const TextRun& r : runs) {
        size_t i = 0;
        while (i < r.text.size()) {
            char c = r.text[i];
            size_t j = i + 1;
            if (c != '\n') {
                bool space = c == ' ';
                while (j < r.text.size() && r.text[j] != '\n' && (r.text[j] == ' ') == space) ++j;
            }
            Token t;
            t.run = r;
            t.run.text = r.text.substr(i, j - i);
            if (c != '\n') t.width = Width(t.run);
            out.push_back(std::move(t));
            i = j;
        }
    }
    return out;
}

// Splits a word wider than the line into pieces that fit (at least one character each).
std::vector<Token> BreakWord(const Token& word, float width) {
    std::vector<Token> out;
    Token piece{word.run, 0};
    piece.run.text.clear();
    size_t i = 0;
    const std::string& s = word.run.text;
    while (i < s.size()) {
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        TextRun trial = piece.run;
        trial.text += s.substr(i, n);
        float w = Width(trial);
        if (w > width && !piece.run.text.empty()) {
            out.push_back(piece);
            piece.run.text.clear();
            piece.width = 0;
            continue;
        }
        piece.run = std::move(trial);
        piece.width = w;
        i += n;
    }
    if (!piece.run.text.empty()) out.push_back(piece);
    return out;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.weight == b.weight && a.size == b.size && a.color == b.color;
}

// Drops the last character of the runs (and runs left empty); false when nothing is left.
bool DropLastChar(std::vector<TextRun>& runs) {
    while (!runs.empty() && runs.back().text.empty()) runs.pop_back();
    if (runs.empty()) return false;
    std::string& s = runs.back().text;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
    if (s.empty()) runs.pop_back();
    return !runs.empty();
}

// Cuts the line's end until it and "..." fit the width, then appends the "...".
void Elide(Label::Line& line, float width) {
    if (line.runs.empty()) return;
    TextRun dots = line.runs.back();
    dots.text = "...";
    std::vector<TextRun> runs = line.runs;
    for (;;) {
        std::vector<TextRun> trial = runs;
        while (!trial.empty() && !trial.back().text.empty() && trial.back().text.back() == ' ')
            trial.back().text.pop_back();
        trial.push_back(dots);
        Vec2 size = MeasureRuns(trial);
        if (size.x <= width || !DropLastChar(runs)) {
            line.runs = std::move(trial);
            line.size = size;
            return;
        }
    }
}

}  // namespace

std::vector<TextRun> Label::GetRuns() const {
    TextRun base;
    base.weight = weight;
    base.size = fontSize;
    base.color = color;
    if (richText) return RichText::Parse(text, base);
    base.text = text;
    if (text.empty()) return {};
    return {base};
}

std::string Label::GetParsedText() const {
    return richText ? RichText::Strip(text) : text;
}

const std::vector<Label::Line>& Label::LayoutLines(float width) const {
    CacheKey key{text, fontSize, width, lineSpacing, weight, color, wrap, richText};
    if (cacheValid_ && key == cacheKey_) return cache_;
    cacheKey_ = key;
    cacheValid_ = true;
    cache_.clear();

    bool wrapping = wrap && width > 0;
    std::vector<Token> tokens = Tokenize(GetRuns());
    std::vector<std::vector<Token>> lines(1);
    float lineWidth = 0;
    bool wrapped = false;  // the current line began at a wrap point (its leading spaces are dropped)
    auto newLine = [&] {
        lines.emplace_back();
        lineWidth = 0;
        wrapped = true;
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.run.text == "\n") {
            newLine();
            wrapped = false;
            continue;
        }
        bool space = t.run.text[0] == ' ';
        if (wrapping && lineWidth + t.width > width) {
            if (space) {  // a space at a wrap point is dropped
                if (!lines.back().empty()) newLine();
                continue;
            }
            if (!lines.back().empty()) newLine();
            if (t.width > width) {
                std::vector<Token> pieces = BreakWord(t, width);
                for (size_t p = 0; p < pieces.size(); ++p) {
                    if (p > 0) newLine();
                    lines.back().push_back(pieces[p]);
                    lineWidth = pieces[p].width;
                }
                continue;
            }
        }
        if (space && lines.back().empty() && wrapped) continue;
        lines.back().push_back(t);
        lineWidth += t.width;
    }

    // Merge neighbouring tokens of one style into runs and measure each line.
    for (auto& tokensOfLine : lines) {
        Line line;
        for (Token& t : tokensOfLine) {
            if (!line.runs.empty() && SameStyle(line.runs.back(), t.run))
                line.runs.back().text += t.run.text;
            else
                line.runs.push_back(t.run);
        }
        // Trailing spaces of a wrapped line do not count towards its width.
        while (wrapping && !line.runs.empty()) {
            std::string& s = line.runs.back().text;
            while (!s.empty() && s.back() == ' ') s.pop_back();
            if (!s.empty()) break;
            line.runs.pop_back();
        }
        if (line.runs.empty()) {
            line.size = {0, MeasureText(" ", weight, fontSize).y};
        } else {
            line.size = MeasureRuns(line.runs);
        }
        cache_.push_back(std::move(line));
    }
    return cache_;
}

Vec2 Label::TextSize() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->size().x : 0;
    Vec2 total{};
    for (const Line& l : LayoutLines(width)) {
        total.x = std::max(total.x, l.size.x);
        total.y += l.size.y * lineSpacing;
    }
    return total;
}

float Label::WidestWord() const {
    float widest = 0;
    for (const Token& t : Tokenize(GetRuns()))
        if (t.run.text != "\n" && t.run.text[0] != ' ') widest = std::max(widest, t.width);
    return widest;
}

float Label::ComputeFitScale(float width, float height) const {
    if (width <= 0) return 1;
    // A wrapping label keeps its words whole while a smaller size can: a word wider than the line is cut
    // between characters only below minShrink.
    const float widest = wrap ? WidestWord() : 0;
    size_t lineCount = 0;
    auto measure = [&](float f, float& w, float& h) {
        w = h = 0;
        const std::vector<Line>& lines = LayoutLines(width / f);
        lineCount = lines.size();
        for (const Line& l : lines) {
            w = std::max(w, l.size.x);
            h += l.size.y * lineSpacing;
        }
    };
    if (overflow == Overflow::Ellipsis)
        return widest <= width + 0.5f ? 1 : std::clamp(width / widest, minShrink, 1.f);
    if (overflow == Overflow::Overflow) {
        // A text that wraps onto more lines than the rectangle's height holds draws smaller too, until its
        // lines fit or it takes one line; a single line taller than the rectangle is left as it is.
        float f = widest <= width + 0.5f ? 1 : std::clamp(width / widest, minShrink, 1.f);
        if (!wrap || height <= 0) return f;
        float w = 0, h = 0;
        measure(f, w, h);
        while (lineCount > 1 && h * f > height + 0.5f && f > minShrink) {
            f = std::max(minShrink, f * 0.93f);
            measure(f, w, h);
        }
        return f;
    }
    float w = 0, h = 0;
    measure(1, w, h);
    bool fits = w <= width + 0.5f && (height <= 0 || h <= height + 0.5f) && widest <= width + 0.5f;
    if (fits) return 1;
    if (!(wrap && width > 0)) {
        // Unwrapped lines keep their breaks: the scale follows from their size directly.
        float f = std::min(width / std::max(w, 1.f), height > 0 ? height / std::max(h, 1.f) : 1.f);
        return std::clamp(f, minShrink, 1.f);
    }
    float f = 1;
    while (f > minShrink) {
        f = std::max(minShrink, f * 0.93f);
        measure(f, w, h);
        if (w * f <= width + 0.5f && (height <= 0 || h * f <= height + 0.5f) && widest * f <= width + 0.5f)
            break;
    }
    return f;
}

float Label::FitScale() const {
    RectTransform* rt = rectTransform();
    if (!rt || (overflow != Overflow::Shrink && !wrap)) return 1;
    Rect local = rt->rect();
    CacheKey key{text, fontSize, local.w, lineSpacing, weight, color, wrap, richText};
    if (key == fitKey_ && fitHeight_ == local.h && fitOverflow_ == overflow && fitMinShrink_ == minShrink)
        return fitScale_;
    fitScale_ = ComputeFitScale(local.w, local.h);
    fitKey_ = key;
    fitHeight_ = local.h;
    fitOverflow_ = overflow;
    fitMinShrink_ = minShrink;
    return fitScale_;
}

std::vector<Label::Line> Label::ShownLines() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->size().x : 0;
    float f = FitScale();
    std::vector<Line> lines = LayoutLines(width / f);
    if (overflow != Overflow::Ellipsis || !rt || width <= 0) return lines;
    // Lines are measured at the unscaled size: the rectangle holds 1 / f as much of them.
    width /= f;
    float height = rt->size().y / f;
    size_t keep = 0;
    float used = 0;
    while (keep < lines.size() && (keep == 0 || used + lines[keep].size.y * lineSpacing <= height + 0.5f)) {
        used += lines[keep].size.y * lineSpacing;
        ++keep;
    }
    bool dropped = keep < lines.size();
    lines.resize(keep);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size.x > width + 0.5f || (dropped && i + 1 == lines.size())) Elide(lines[i], width);
    }
    return lines;
}

void Label::Draw(Renderer& renderer, const DrawState& state) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Vec3 scale = transform().lossyScale();
    float f = FitScale();
    float s = std::fabs(scale.y) * f;
    if (s < 0.05f) return;
    Rect local = rt->rect();
    std::vector<Line> cut;
    if (overflow == Overflow::Ellipsis) cut = ShownLines();
    const std::vector<Line>& lines = overflow == Overflow::Ellipsis ? cut : LayoutLines(local.w / f);
    float blockHeight = 0;
    for (const Line& l : lines) blockHeight += l.size.y * lineSpacing * f;

    float ax = AlignmentX(alignment), ay = AlignmentY(alignment);
    float y = local.y + (local.h - blockHeight) * ay;
    std::vector<TextRun> scaled;
    for (const Line& l : lines) {
        float x = local.x + (local.w - l.size.x * f) * ax;
        if (!l.runs.empty()) {
            scaled = l.runs;
            for (TextRun& r : scaled) {
                r.size *= s;
                r.color = {r.color.r * state.tint.r, r.color.g * state.tint.g, r.color.b * state.tint.b,
                           r.color.a * state.tint.a * state.alpha};
            }
            renderer.DrawTextRuns(scaled, rt->LocalToCanvasPoint({x, y}));
        }
        y += l.size.y * lineSpacing * f;
    }
}

}  // namespace engine
