#include "platform/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <vector>

namespace platform {

std::string SecureRandom::Hex(size_t bytes) {
    std::vector<uint8_t> buf(bytes);
    size_t got = 0;
    while (got < bytes) {
        ssize_t n = getrandom(buf.data() + got, bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    // getrandom does not fail on a working Linux; should it, fall back to the library's device.
    if (got < bytes) {
        std::random_device rd;
        for (size_t i = got; i < bytes; ++i) buf[i] = uint8_t(rd());
    }
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (uint8_t b : buf) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace platform
