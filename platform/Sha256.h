// SHA-256 of a byte string, as lowercase hex. The backend keeps only this digest of a member's token secret.
#pragma once

#include <string>

namespace platform {

class Sha256 {
public:
    static std::string Hex(const std::string& data);
};

}  // namespace platform
