// The replay reader: any text. Parse must never crash; what it accepts is a list of events in time order,
// each at a finite time of 0 or more with a finite position (a typed text is valid UTF-8 of 1 to 1024
// bytes), and what it refuses names the line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ReplayScript.h"
#include "engine/util/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReplayScript replay;
    std::string error;
    if (!replay.Parse(text, "replay.txt", error)) {
        if (error.rfind("replay.txt:", 0) != 0 || !replay.events().empty()) std::abort();
        return 0;
    }
    double last = 0;
    for (const ReplayScript::Event& e : replay.events()) {
        if (!std::isfinite(e.time) || e.time < 0 || e.time < last) std::abort();
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) std::abort();
        if (e.line < 1) std::abort();
        if (e.kind == ReplayScript::Kind::Text &&
            (e.key.empty() || e.key.size() > 1024 || !engine::Utf8::IsValid(e.key)))
            std::abort();
        last = e.time;
    }
    return 0;
}
