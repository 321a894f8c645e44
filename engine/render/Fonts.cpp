/*
 * Opens fonts on demand and keeps them, along with the widths of measured lines, in one state
 * shared by the whole program. Get is the way in for measuring and metrics alike: it looks in the
 * cache, then tries the file, then the fallback, and stores the outcome even when it is null. A
 * missing font is therefore not searched for again until the cache is closed. The cache owns the
 * fonts it hands out, so pointers from Get must not be kept past CloseAll or SetFontDirectory.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/util/Log.h"

namespace engine {

namespace {

struct FontState {
    std::string dir = "/usr/share/fonts/truetype/nanum";
    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (weight, pixel size); nullptr: file missing
    std::set<std::string> reported;
    // Widths of lines already measured, keyed by weight, pixel size and text: labels measure the same
    // lines every frame, and shaping them is costly.
    std::unordered_map<std::string, float> widths;
    // Scratch space for the lookup key in Measure, kept between calls so its memory is reused.
    std::string key;
    bool ttfStarted = false;

    // On reaching this many widths Measure drops them all and starts again, which bounds memory
    // when texts keep changing.
    static constexpr size_t kWidthLimit = 4096;

    ~FontState() { Close(); }
    // Fonts have to be closed while the library is still running, hence before TTF_Quit. The
    // reported paths stay, so reopening does not log the same missing file again. A later Get
    // starts the library afresh.
    void Close() {
        widths.clear();
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
        if (ttfStarted) {
            TTF_Quit();
            ttfStarted = false;
        }
    }
    void ReportOnce(const std::string& path, const std::string& line, bool error) {
        if (!reported.insert(path).second) return;
        if (error)
            Log::Error(line);
        else
            Log::Warning(line);
    }
};

// Built on the first call and closed by its destructor when the program ends.
FontState& State() {
    static FontState state;
    return state;
}

const char* FileName(FontWeight weight) {
    switch (weight) {
        case FontWeight::Bold:
            return "NanumGothicBold.ttf";
        case FontWeight::ExtraBold:
            return "NanumGothicExtraBold.ttf";
        default:
            return "NanumGothic.ttf";
    }
}

// Returns null without logging when the file does not exist, which leaves the choice of fallback
// and message to Get. Failures of the library or of an existing file are logged here.
TTF_Font* OpenFile(const std::string& path, int pixelSize) {
    FontState& s = State();
    if (!std::filesystem::exists(path)) return nullptr;
    if (!s.ttfStarted) {
        if (TTF_Init() != 0) {
            s.ReportOnce("<ttf>", std::string("cannot start the font library: ") + TTF_GetError(), true);
            return nullptr;
        }
        s.ttfStarted = true;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) s.ReportOnce(path, "cannot open font " + path + ": " + TTF_GetError(), true);
    return f;
}

}  // namespace

void Fonts::SetFontDirectory(const std::string& dir) {
    // The cache key holds weight and size but not the folder, so fonts from the old folder must go
    // before the new one applies.
    CloseAll();
    State().dir = dir;
    State().reported.clear();
}

std::string Fonts::FontPath(FontWeight weight) {
    return State().dir + "/" + FileName(weight);
}

TTF_Font* Fonts::Get(FontWeight weight, int pixelSize) {
    FontState& s = State();
    // Sizes outside 1 to 512 share the entry of the nearest limit: 900 is opened and cached as
    // 512.
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    auto key = std::make_pair(static_cast<int>(weight), pixelSize);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;

    std::string path = FontPath(weight);
    TTF_Font* font = OpenFile(path, pixelSize);
    if (!font && std::filesystem::exists(path)) {
        // The file is there but does not open (already reported): nothing to fall back on.
    } else if (!font && weight == FontWeight::ExtraBold) {
        // Some installs of the font package ship without the ExtraBold cut: draw the Bold one emboldened.
        std::string bold = FontPath(FontWeight::Bold);
        font = OpenFile(bold, pixelSize);
        if (font) {
            // The style belongs to this opened font alone. Bold text of the same size has its own
            // entry and stays as it is.
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            s.ReportOnce(path, "font file not found: " + path + "; drawing ExtraBold text with " + bold,
                         false);
        } else {
            s.ReportOnce(path, "font file not found: " + path + " (and no " + bold + "); text is not drawn",
                         true);
        }
    } else if (!font) {
        s.ReportOnce(path, "font file not found: " + path + "; text in this weight is not drawn", true);
    }
    // Null is stored too, which spares the disk a check on each later call.
    s.fonts.emplace(key, font);
    return font;
}

Vec2 Fonts::Measure(std::string_view text, FontWeight weight, int pixelSize) {
    TTF_Font* f = Get(weight, pixelSize);
    if (!f) return {0, static_cast<float>(pixelSize)};
    float h = static_cast<float>(TTF_FontHeight(f));
    if (text.empty()) return {0, h};
    FontState& s = State();
    s.key.clear();
    // Bold at 24 pixels with the text "Hi" gives "124", the separator, then "Hi". Without the
    // separator, size 12 with text "5" would share a key with size 125 and no text.
    s.key += static_cast<char>('0' + static_cast<int>(weight));
    s.key += std::to_string(pixelSize);
    s.key += '\x1f';
    s.key += text;
    if (auto it = s.widths.find(s.key); it != s.widths.end()) return {it->second, h};
    int w = 0, hh = 0;
    // The font library wants a terminated string: the text is the key's tail.
    const char* terminated = s.key.c_str() + (s.key.size() - text.size());
    // A failed measurement is not cached, so the same line is tried again next time.
    if (TTF_SizeUTF8(f, terminated, &w, &hh) != 0) return {0, h};
    if (s.widths.size() >= FontState::kWidthLimit) s.widths.clear();
    s.widths.emplace(s.key, static_cast<float>(w));
    return {static_cast<float>(w), h};
}

float Fonts::Ascent(FontWeight weight, int pixelSize) {
    TTF_Font* f = Get(weight, pixelSize);
    // Without a font, the baseline is put at 0.8 of the size: 16 for 20 pixels.
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixelSize) * 0.8f;
}

float Fonts::LineHeight(FontWeight weight, int pixelSize) {
    TTF_Font* f = Get(weight, pixelSize);
    return f ? static_cast<float>(TTF_FontHeight(f)) : static_cast<float>(pixelSize);
}

void Fonts::CloseAll() {
    State().Close();
}

}  // namespace engine
