/*
 * Parses a tab-separated sheet of terms, one column per language, and answers lookups in the
 * current language. Loading builds the new sheet in local variables and swaps it in only when
 * every line is valid, so a failed load keeps the previous texts. Lookups rely on the rule
 * enforced there that each row has exactly one text per language.
 */
#include "core/LocalizationStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Keeps empty cells, including a last one: "a\t" gives "a" and "", and an empty line gives one
// empty cell. The column count test depends on this.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[i + 1];
            if (c == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (c == 't') {
                out += '\t';
                ++i;
                continue;
            }
            if (c == '\\') {
                out += '\\';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace

bool LocalizationStore::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot be opened";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path, error);
}

bool LocalizationStore::LoadText(const std::string& text, const std::string& origin, std::string* error) {
    auto fail = [&](int line, const std::string& what) {
        if (error) *error = origin + ":" + std::to_string(line) + ": " + what;
        return false;
    };
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> texts;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A UTF-8 byte order mark would otherwise become part of the first header cell, which
        // would then differ from "term".
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.empty()) continue;
        std::vector<std::string> cells = SplitTabs(line);
        // The first line that is not blank is the header; blank lines are skipped but still
        // counted, so error messages give the real line number.
        if (languages.empty()) {
            if (cells.size() < 2 || cells[0] != "term")
                return fail(lineNo, "the header must be term<TAB>ko<TAB>en");
            languages.assign(cells.begin() + 1, cells.end());
            continue;
        }
        if (cells.size() != languages.size() + 1)
            return fail(lineNo, "expected " + std::to_string(languages.size() + 1) + " columns, found " +
                                    std::to_string(cells.size()));
        if (cells[0].empty()) return fail(lineNo, "empty term");
        if (texts.count(cells[0])) return fail(lineNo, "term \"" + cells[0] + "\" appears twice");
        std::vector<std::string> row;
        // Only texts are unescaped; terms are stored exactly as written in the file.
        for (size_t i = 1; i < cells.size(); ++i) row.push_back(Unescape(cells[i]));
        texts.emplace(cells[0], std::move(row));
    }
    if (languages.empty()) return fail(lineNo, "no header line");
    languages_ = std::move(languages);
    texts_ = std::move(texts);
    // The chosen language survives a reload if the new sheet still has it; otherwise the first
    // language column takes over.
    if (!HasLanguage(language_)) language_ = languages_.front();
    return true;
}

bool LocalizationStore::HasLanguage(const std::string& code) const {
    return std::find(languages_.begin(), languages_.end(), code) != languages_.end();
}

bool LocalizationStore::SetLanguage(const std::string& code) {
    if (!HasLanguage(code)) return false;
    language_ = code;
    return true;
}

std::optional<std::string> LocalizationStore::Find(const std::string& term) const {
    return Find(term, language_);
}

std::optional<std::string> LocalizationStore::Find(const std::string& term,
                                                   const std::string& language) const {
    auto it = texts_.find(term);
    if (it == texts_.end()) return std::nullopt;
    auto col = std::find(languages_.begin(), languages_.end(), language);
    if (col == languages_.end()) return std::nullopt;
    // The column's position in the header is also its position in the row: with "ko" and "en",
    // "en" reads index 1.
    const std::string& text = it->second[static_cast<size_t>(col - languages_.begin())];
    // An untranslated cell counts as missing, so the caller can fall back instead of showing a
    // blank.
    if (text.empty()) return std::nullopt;
    return text;
}

std::vector<std::string> LocalizationStore::Terms() const {
    std::vector<std::string> out;
    // The map keeps its keys sorted, so the terms come out in byte order, not in file order.
    for (auto& [term, row] : texts_) out.push_back(term);
    return out;
}
