// Random bytes from the operating system (getrandom), for ids and secrets that must not be guessed: the
// device id, the platform account's secret, store transaction ids.
#pragma once

#include <string>

namespace platform {

class SecureRandom {
public:
    // `bytes` random bytes as lowercase hex (twice as many digits).
    static std::string Hex(size_t bytes);
};

}  // namespace platform
