// SHA-256 of a byte string, computed by libsodium. The backend keeps only this digest (as lowercase hex)
// of a member's token secret and checks a later sign-in by comparing digests in constant time, so the time
// a refusal takes tells nothing about how much of a stored digest matched.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    static Digest Of(const std::string& data);
    // The digest as 64 lowercase hex digits.
    static std::string Hex(const std::string& data);
    // Whether `data` hashes to the digest written in `storedHex`; false for a stored text that is not 64
    // hex digits. The digests are compared in constant time.
    static bool Matches(const std::string& data, const std::string& storedHex);
};

}  // namespace platform
