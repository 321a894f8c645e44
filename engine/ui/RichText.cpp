/*
 * Turns marked-up text into styled runs in one left-to-right pass. Scan splits the text at the
 * tags ParseTag accepts and keeps the list of open ones; at each accepted tag it hands over the
 * text gathered so far, then the updated list. Parse supplies the two callbacks, which share one
 * current style: the first copies it onto the piece, the second rebuilds it from the base. The
 * text has to be handed over first, or it would take the style of the tag that follows it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class TagKind { Bold, Color, Size };

// The colour has meaning only for an opening Color tag and the size only for an opening Size tag.
struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The inner cast matters because tolower is undefined for negative values other than EOF, and
    // bytes above 127 are negative where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    uint32_t x = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), x, 16);
    // Parsing that stops early, as at the G of #12G456, leaves ptr short of the end and rejects
    // the colour.
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    return v.size() == 6 ? Color::FromRGB(x) : Color::FromRGBA(x);
}

std::optional<float> ParseSize(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    float f = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // Written as a negation, the test also rejects NaN, which from_chars can read; the upper limit
    // rejects infinity, and 12px fails because ptr stops at the p.
    if (ec != std::errc() || ptr != v.data() + v.size() || !(f > 0) || f > 1000) return std::nullopt;
    return f;
}

// The tag whose text (between '<' and '>') is `body`, if it is one of ours.
std::optional<Tag> ParseTag(std::string_view body) {
    Tag t;
    if (!body.empty() && body[0] == '/') {
        t.closing = true;
        std::string name = Lower(body.substr(1));
        if (name == "b")
            t.kind = TagKind::Bold;
        else if (name == "color")
            t.kind = TagKind::Color;
        else if (name == "size")
            t.kind = TagKind::Size;
        else
            return std::nullopt;
        return t;
    }
    size_t eq = body.find('=');
    std::string name = Lower(body.substr(0, eq));
    if (eq == std::string_view::npos) {
        if (name != "b") return std::nullopt;
        t.kind = TagKind::Bold;
        return t;
    }
    std::string_view value = body.substr(eq + 1);
    if (name == "color") {
        auto c = ParseHexColor(value);
        if (!c) return std::nullopt;
        t.kind = TagKind::Color;
        t.color = *c;
        return t;
    }
    if (name == "size") {
        auto s = ParseSize(value);
        if (!s) return std::nullopt;
        t.kind = TagKind::Size;
        t.size = *s;
        return t;
    }
    return std::nullopt;
}

template <class OnText, class OnTag>
void Scan(std::string_view text, OnText onText, OnTag onTag) {
    std::vector<Tag> open;
    size_t i = 0;
    std::string pending;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            size_t nextOpen = text.find('<', i + 1);
            // Another '<' before the '>' makes this one ordinary text, so a stray less-than sign
            // cannot swallow the tag after it.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    bool accepted = true;
                    if (tag->closing) {
                        auto it = std::find_if(open.rbegin(), open.rend(),
                                               [&](const Tag& o) { return o.kind == tag->kind; });
                        if (it == open.rend())
                            accepted = false;
                        else
                            open.erase(std::next(it).base());
                    } else {
                        open.push_back(*tag);
                    }
                    if (accepted) {
                        onText(pending);
                        pending.clear();
                        onTag(open);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // A '<' that starts no accepted tag also lands here, and the scan goes on from the very
        // next character.
        pending += text[i];
        ++i;
    }
    onText(pending);
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    TextRun style = base;
    style.text.clear();
    Scan(
        text,
        [&](const std::string& piece) {
            if (piece.empty()) return;
            TextRun r = style;
            r.text = piece;
            runs.push_back(std::move(r));
        },
        [&](const std::vector<Tag>& open) {
            // Starting again from the base lets a closing tag bring back the outer style: with
            // size 50 nested in size 30, closing the inner one replays the list and yields 30.
            style = base;
            style.text.clear();
            for (const Tag& t : open) {
                switch (t.kind) {
                    case TagKind::Bold:
                        // Only a regular weight is raised; a base of any other weight keeps it.
                        if (style.weight == FontWeight::Regular) style.weight = FontWeight::Bold;
                        break;
                    case TagKind::Color:
                        style.color = t.color;
                        break;
                    case TagKind::Size:
                        style.size = t.size;
                        break;
                }
            }
        });
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, TextRun{})) out += r.text;
    return out;
}

}  // namespace engine
