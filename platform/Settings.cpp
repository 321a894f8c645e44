/*
 * Turns the settings file into a Settings object or a message saying what is wrong. Load reads and
 * parses the text, then FromJson takes each field through one table that pairs its key with its
 * member, its check and the wording of its expected form. The first fault ends the reading, so a
 * caller gets either a fully checked object or none.
 */
#include "platform/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/util/Paths.h"
#include "platform/Device.h"

namespace platform {

namespace {

// An empty text is refused here, although it holds no wrong character.
bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool LowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

// The split is at the first "~"; a second one would land in the unit part and fail the digit
// check. A valid id is therefore 16 + 1 + 10 = 27 characters long.
bool Settings::IsAdUnitId(const std::string& s) {
    auto tilde = s.find('~');
    if (tilde == std::string::npos) return false;
    std::string publisher = s.substr(0, tilde), unit = s.substr(tilde + 1);
    return publisher.size() == 16 && unit.size() == 10 && AllDigits(publisher) && AllDigits(unit);
}

bool Settings::IsUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // The groups 8-4-4-4-12 put the dashes at 8, 8+1+4 = 13, 18 and 23, which leaves 32 hex
        // digits of the 36 characters. Capital digits are refused.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !LowerHex(s[i])) return false;
    }
    return true;
}

bool Settings::IsDeviceId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!LowerHex(c)) return false;
    return true;
}

bool Settings::IsDevDeviceId(const std::string& s) {
    return s.empty() || IsDeviceId(s);
}

std::string Settings::DefaultPath() {
    return engine::Paths::DataFile("settings.json");
}

std::optional<Settings> Settings::FromJson(const nlohmann::json& doc, const std::string& source,
                                           std::string& error) {
    if (!doc.is_object()) {
        error = source + ": the settings must be a JSON object";
        return std::nullopt;
    }
    struct Field {
        const char* key;
        std::string Settings::*member;
        bool (*check)(const std::string&);
        const char* form;
    };
    // A new setting needs its member and a row here; the loop below does the rest. The row order
    // decides which fault is reported first when there are several. Keys of the document that have
    // no row are ignored.
    const Field fields[] = {
        {"adUnitId", &Settings::adUnitId, &Settings::IsAdUnitId,
         "the ad network's unit id: a 16-digit publisher number, \"~\" and a 10-digit unit number"},
        {"rankingId", &Settings::rankingId, &Settings::IsUuid,
         "a 36-character UUID of lowercase hex digits (8-4-4-4-12)"},
        {"storeUrl", &Settings::storeUrl, &Device::IsOpenableUrl, "an http or https address"},
        {"termsUrl", &Settings::termsUrl, &Device::IsOpenableUrl, "an http or https address"},
        {"privacyUrl", &Settings::privacyUrl, &Device::IsOpenableUrl, "an http or https address"},
        {"devDeviceId", &Settings::devDeviceId, &Settings::IsDevDeviceId,
         "empty (no developer device) or 32 lowercase hex digits"},
    };
    Settings s;
    for (const Field& f : fields) {
        auto it = doc.find(f.key);
        // The type is tested before the value is taken, because get<std::string> throws on a
        // number or a null.
        if (it == doc.end() || !it->is_string()) {
            error = source + ": \"" + f.key + "\" is missing or not a text; it must be " + f.form;
            return std::nullopt;
        }
        std::string value = it->get<std::string>();
        if (!f.check(value)) {
            error = source + ": \"" + f.key + "\" must be " + f.form + ", not \"" + value + "\"";
            return std::nullopt;
        }
        // Writes through the row's member pointer, and only after the value has passed its check.
        s.*f.member = value;
    }
    return s;
}

std::optional<Settings> Settings::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the settings file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        // An empty file also ends in the handler below, since an empty text is not valid JSON.
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        error = path + ": the settings file is not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    return FromJson(doc, path, error);
}

}  // namespace platform
