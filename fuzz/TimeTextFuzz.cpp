// The stored time text of the player record: any text. Parse must never crash, and a text it accepts is
// the one way to write that time: formatting the parsed time gives the same text back. Turning it into a
// point in time and measuring from it must not crash either. The server's check of a stored time takes
// exactly the texts the reader takes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/StoredTimeText.h"
#include "platform/UserTableSchema.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<std::tm> parsed = StoredTimeText::Parse(text);
    if (parsed && StoredTimeText::Format(*parsed) != text) std::abort();
    if (!parsed && StoredTimeText::ToTimePoint(text)) std::abort();
    if (parsed.has_value() != platform::UserTableSchema::IsTimeText(text)) std::abort();
    (void)StoredTimeText::SecondsSince(text);
    return 0;
}
