// The deployment settings of the game, read from data/settings.json at start-up and checked there: the
// rewarded-ad unit id ("<16-digit publisher>~<10-digit unit>"), the ranking id (a 36-character UUID in
// lowercase hex), the app's store page and the terms and privacy pages (http or https addresses), and the
// developer device id (32 lowercase hex digits, or empty: no device is a developer's). A missing or malformed
// value stops the start with a message that names the file and the key.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

class Settings {
public:
    std::string adUnitId;
    std::string rankingId;
    std::string storeUrl;
    std::string termsUrl;
    std::string privacyUrl;
    std::string devDeviceId;

    // Reads and checks the file; on failure returns none and sets `error` to a clear message.
    static std::optional<Settings> Load(const std::string& path, std::string& error);
    // Checks an already parsed document; `source` names it in messages.
    static std::optional<Settings> FromJson(const nlohmann::json& doc, const std::string& source,
                                            std::string& error);
    // The settings file of the source tree (data/settings.json).
    static std::string DefaultPath();

    static bool IsAdUnitId(const std::string& s);
    static bool IsUuid(const std::string& s);
    static bool IsDeviceId(const std::string& s);
    static bool IsDevDeviceId(const std::string& s);
};

}  // namespace platform
