// The outbox's text form of a save (BackendOutbox::Encode and Decode), which is all a save is between a
// crash and the next start. An input whose first byte is even describes a parameter set (column names and
// values of every kind: any whole number, any double including infinities and NaN, texts of any bytes):
// its encoding must decode to the same set, value for value. An odd first byte gives the rest as a kept
// text, as a damaged device database may hold it: decoding must not crash, and what it decodes to must
// encode and decode to itself.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/BackendOutbox.h"

namespace {

using platform::BackendOutbox;
using platform::BackendParams;

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    std::string bytes(size_t n) {
        n = std::min(n, size - at);
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
    uint64_t word() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | byte();
        return v;
    }
};

bool SameValue(const BackendParams::Value& a, const BackendParams::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* x = std::get_if<double>(&a)) {
        double y = std::get<double>(b);
        if (std::isnan(*x)) return std::isnan(y);
        return std::memcmp(x, &y, sizeof y) == 0;  // -0 stays -0
    }
    return a == b;
}

bool Same(const BackendParams& a, const BackendParams& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a.entries()[i].column != b.entries()[i].column ||
            !SameValue(a.entries()[i].value, b.entries()[i].value))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Reader in{data + 1, size - 1};
    if (data[0] & 1) {
        BackendParams decoded;
        if (!BackendOutbox::Decode(in.bytes(in.size), decoded)) return 0;
        BackendParams again;
        if (!BackendOutbox::Decode(BackendOutbox::Encode(decoded), again) || !Same(decoded, again))
            std::abort();
        return 0;
    }
    BackendParams params;
    while (in.more()) {
        const uint8_t kind = in.byte();
        const std::string column = in.bytes(in.byte() % 48);
        switch (kind % 3) {
            case 0:
                params.Add(column, static_cast<int64_t>(in.word()));
                break;
            case 1: {
                const uint64_t bits = in.word();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                params.Add(column, d);
                break;
            }
            default:
                params.Add(column, in.bytes(in.byte() * 4u));
        }
    }
    BackendParams decoded;
    if (!BackendOutbox::Decode(BackendOutbox::Encode(params), decoded) || !Same(params, decoded))
        std::abort();
    return 0;
}
