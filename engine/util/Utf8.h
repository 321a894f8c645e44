// Small helpers for UTF-8 text typed by the player: whether bytes are valid UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), how many characters (code points) a text holds, and taking the last
// character away or keeping the first n, without ever cutting a character in two.
#pragma once

#include <cstddef>
#include <string>

namespace engine::Utf8 {

bool IsValid(const std::string& text);
// Code points of a valid text (a byte that starts no character counts as one).
size_t Length(const std::string& text);
// Removes the last character; nothing when empty.
void PopBack(std::string& text);
// The first `count` characters.
std::string Head(const std::string& text, size_t count);

}  // namespace engine::Utf8
