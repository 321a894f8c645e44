// The term store behind every translated text: one table of terms with a Korean and an English text each,
// read from data/loc/terms.tsv (a header line "term<TAB>ko<TAB>en", then one term a line; "\n" in a text
// is a line break, "\t" a tab and "\\" a backslash). The current language is a column name, "ko" or "en".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class LocalizationStore {
public:
    // Reads a store file. Returns false with a message (file, line) when it cannot be read or is malformed;
    // a store that failed to load keeps its earlier content.
    bool LoadFile(const std::string& path, std::string* error = nullptr);
    bool LoadText(const std::string& text, const std::string& origin, std::string* error = nullptr);

    // The languages the file offers, in column order ("ko", "en").
    const std::vector<std::string>& languages() const { return languages_; }
    bool HasLanguage(const std::string& code) const;
    // Sets the current language; false (and no change) for a language the file does not have.
    bool SetLanguage(const std::string& code);
    const std::string& language() const { return language_; }

    bool Contains(const std::string& term) const { return texts_.count(term) > 0; }
    // The term's text in the current language; none when the term (or its text in that language) is missing.
    std::optional<std::string> Find(const std::string& term) const;
    std::optional<std::string> Find(const std::string& term, const std::string& language) const;
    std::vector<std::string> Terms() const;
    bool loaded() const { return !languages_.empty(); }

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>> texts_;
    std::string language_;
};
