// What the game server takes as a nickname, and the one form in which it compares and keeps it. A nickname
// is 1 to 16 characters of valid UTF-8 with no control or format characters (zero-width spaces, direction
// marks, byte-order marks) and no space at its start or end, so that no two names that look the same, or a
// name that shows nothing, get past the uniqueness check. Names are put in Unicode normal form C before
// they are checked, compared and stored: the composed and the decomposed spelling of one name are one name.
#pragma once

#include <optional>
#include <string>

namespace platform {

class NicknameRules {
public:
    static constexpr size_t kMaxCharacters = 16;

    // The name in normal form C when it is acceptable; otherwise none, and `why` tells what is wrong.
    static std::optional<std::string> Normalize(const std::string& name, std::string& why);
};

}  // namespace platform
