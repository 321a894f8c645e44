/*
 * Every helper rests on one test: a byte of the form 10xxxxxx continues a character, any other
 * starts one. Only the validity check decodes code points; counting and cutting accept malformed
 * bytes too.
 */
#include "engine/util/Utf8.h"

#include <cstdint>

namespace engine::Utf8 {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

bool IsValid(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        size_t extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // Must precede the loop, which reads s[i + extra]: a lead 0xE2 with one byte after it
        // gives 2 <= 2 and is refused.
        if (n - i <= extra) return false;  // cut short at the end
        for (size_t k = 1; k <= extra; ++k) {
            if (!IsContinuation(s[i + k])) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Indexed by extra. The bytes C0 80 decode to 0, below 0x80, so they fail.
        static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

size_t Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

void PopBack(std::string& text) {
    if (text.empty()) return;
    // Stops at index 0, so text made only of continuation bytes is erased whole.
    size_t at = text.size() - 1;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    text.erase(at);
}

std::string Head(const std::string& text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // Cutting where the next character starts keeps the last one's continuation bytes.
            if (chars == count) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

}  // namespace engine::Utf8
