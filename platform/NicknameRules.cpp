#include "platform/NicknameRules.h"

#include <utf8proc.h>

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

const utf8proc_uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const utf8proc_uint8_t*>(s.data());
}

// The code points of a text, or none when it is not valid UTF-8 (overlong forms and surrogates included).
std::optional<std::vector<utf8proc_int32_t>> CodePoints(const std::string& s) {
    std::vector<utf8proc_int32_t> out;
    for (size_t at = 0; at < s.size();) {
        utf8proc_int32_t cp = -1;
        utf8proc_ssize_t used = utf8proc_iterate(Bytes(s) + at, utf8proc_ssize_t(s.size() - at), &cp);
        if (used <= 0 || cp < 0) return std::nullopt;
        out.push_back(cp);
        at += size_t(used);
    }
    return out;
}

std::optional<std::string> Nfc(const std::string& s) {
    utf8proc_uint8_t* mapped = nullptr;
    utf8proc_ssize_t length = utf8proc_map(Bytes(s), utf8proc_ssize_t(s.size()), &mapped,
                                           utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) return std::nullopt;
    std::string out(reinterpret_cast<const char*>(mapped), size_t(length));
    std::free(mapped);
    return out;
}

bool IsSpace(utf8proc_int32_t cp) {
    utf8proc_category_t c = utf8proc_category(cp);
    return c == UTF8PROC_CATEGORY_ZS || c == UTF8PROC_CATEGORY_ZL || c == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

std::optional<std::string> NicknameRules::Normalize(const std::string& name, std::string& why) {
    // A character of the composed form comes from at most four code points of at most four bytes: a text
    // longer than that for 16 characters is refused before it is decoded.
    if (name.size() > kMaxCharacters * 16) {
        why = "the nickname is longer than 16 characters";
        return std::nullopt;
    }
    std::optional<std::vector<utf8proc_int32_t>> given = CodePoints(name);
    if (!given) {
        why = "the nickname is not valid UTF-8";
        return std::nullopt;
    }
    // Control characters are refused before the normal form is taken: it would read a NUL as the end.
    for (utf8proc_int32_t cp : *given) {
        if (utf8proc_category(cp) == UTF8PROC_CATEGORY_CC) {
            why = "the nickname holds a control character";
            return std::nullopt;
        }
    }
    std::optional<std::string> nfc = Nfc(name);
    std::optional<std::vector<utf8proc_int32_t>> cps = nfc ? CodePoints(*nfc) : std::nullopt;
    if (!cps) {
        why = "the nickname is not valid UTF-8";
        return std::nullopt;
    }
    size_t visible = 0;
    for (utf8proc_int32_t cp : *cps) {
        if (utf8proc_category(cp) == UTF8PROC_CATEGORY_CF) {
            why = "the nickname holds an invisible format character";
            return std::nullopt;
        }
        if (!IsSpace(cp)) ++visible;
    }
    if (visible == 0) {
        why = "the nickname is empty";
        return std::nullopt;
    }
    if (IsSpace(cps->front()) || IsSpace(cps->back())) {
        why = "the nickname starts or ends with a space";
        return std::nullopt;
    }
    if (cps->size() > kMaxCharacters) {
        why = "the nickname is longer than 16 characters";
        return std::nullopt;
    }
    return nfc;
}

std::optional<std::string> NicknameRules::CheckNew(const std::string& name, std::string& why) {
    std::optional<std::string> nfc = Normalize(name, why);
    if (!nfc) return std::nullopt;
    for (char c : *nfc) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!allowed) {
            why = "the nickname may hold only the letters A to Z and a to z and the digits 0 to 9";
            return std::nullopt;
        }
    }
    std::string lower;
    for (char c : *nfc) lower.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    if (lower == "guest") {
        why = "the guest name is no nickname";
        return std::nullopt;
    }
    return nfc;
}

}  // namespace platform
