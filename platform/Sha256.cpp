#include "platform/Sha256.h"

#include <sodium.h>

#include <cstdlib>

namespace platform {

namespace {

// sodium_init is safe to call more than once and from several threads; it fails only when the system
// cannot give it randomness, which the hash does not need, so its answer is not a reason to stop.
void EnsureSodium() {
    static const int ready = sodium_init();
    (void)ready;
}

}  // namespace

Sha256::Digest Sha256::Of(const std::string& data) {
    EnsureSodium();
    Digest out{};
    crypto_hash_sha256(out.data(), reinterpret_cast<const unsigned char*>(data.data()), data.size());
    return out;
}

std::string Sha256::Hex(const std::string& data) {
    Digest d = Of(data);
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, d.data(), d.size());
    return std::string(hex, 2 * crypto_hash_sha256_BYTES);
}

bool Sha256::Matches(const std::string& data, const std::string& storedHex) {
    EnsureSodium();
    Digest stored{};
    size_t length = 0;
    const char* end = nullptr;
    if (storedHex.size() != 2 * stored.size() ||
        sodium_hex2bin(stored.data(), stored.size(), storedHex.data(), storedHex.size(), nullptr, &length,
                       &end) != 0 ||
        length != stored.size() || end != storedHex.data() + storedHex.size())
        return false;
    Digest actual = Of(data);
    return crypto_verify_32(actual.data(), stored.data()) == 0;
}

}  // namespace platform
