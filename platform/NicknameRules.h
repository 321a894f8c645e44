// What the game server takes as a nickname, and the one form in which it compares and keeps it. A nickname
// is 1 to 16 characters of valid UTF-8 with no control or format characters (zero-width spaces, direction
// marks, byte-order marks) and no space at its start or end, so that no two names that look the same, or a
// name that shows nothing, get past the uniqueness check. Names are put in Unicode normal form C before
// they are checked, compared and stored: the composed and the decomposed spelling of one name are one name.
// A new name follows the game's character rule too (CheckNew), and names are unique without regard to
// capitals.
#pragma once

#include <optional>
#include <string>

namespace platform {

class NicknameRules {
public:
    static constexpr size_t kMaxCharacters = 16;

    // The name in normal form C when it is acceptable; otherwise none, and `why` tells what is wrong.
    static std::optional<std::string> Normalize(const std::string& name, std::string& why);
    // A name a player may take now: acceptable as above, and only of the letters A to Z, a to z and the
    // digits, the character rule of the game's own nickname check, and not the guest name "Guest" in any
    // capitals. The rule keeps out every look-alike (Cyrillic, Greek, full-width letters) and every
    // invisible filler (U+3164, U+2800). Names kept from before the rule are still read with Normalize.
    static std::optional<std::string> CheckNew(const std::string& name, std::string& why);
    static constexpr const char* kGuestName = "Guest";
};

}  // namespace platform
