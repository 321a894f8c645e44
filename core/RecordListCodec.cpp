/*
 * Joins lists into comma-separated text and cuts such text apart again. SplitInts runs SplitTexts
 * and then ParseInt on each piece, so one bad piece rejects the whole list. Both parsers call
 * StripPlus first and then require from_chars to consume everything that is left.
 */
#include "core/RecordListCodec.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// from_chars reads no leading "+": drop one, as long as a digit or a point follows it.
bool StripPlus(std::string_view& text) {
    if (text.empty()) return false;
    if (text[0] != '+') return true;
    text.remove_prefix(1);
    // Refuses "+-5", whose rest from_chars would accept as -5. "+.5" passes here; ParseDouble
    // reads it as 0.5, while ParseInt still rejects it.
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.');
}

}  // namespace

std::string RecordListCodec::JoinInts(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

// Values must hold no comma, since nothing is escaped: "a,b" would read back as two.
std::string RecordListCodec::JoinTexts(const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += values[i];
    }
    return out;
}

std::optional<std::vector<int>> RecordListCodec::SplitInts(std::string_view text) {
    std::vector<int> out;
    // Needed because SplitTexts turns empty text into one empty piece, which ParseInt would
    // reject.
    if (text.empty()) return out;
    for (const std::string& piece : SplitTexts(text)) {
        std::optional<int> v = ParseInt(piece);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::vector<std::string> RecordListCodec::SplitTexts(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            // The rest after the last comma counts even when empty, so ",,," gives four empty
            // pieces.
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<int> RecordListCodec::ParseInt(std::string_view text) {
    // from_chars takes no "+" sign and no spaces, and never looks at the locale.
    if (!StripPlus(text)) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> RecordListCodec::ParseDouble(std::string_view text) {
    if (!StripPlus(text)) return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", hence the finite check.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
