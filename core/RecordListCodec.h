// The text forms of the player record's list columns on the server: integers joined by "," with no spaces
// ("-1,0,1"; an empty list is the empty text), and the four investment times joined by "," (",,," for four
// slots never claimed). Numbers are read and written the same way whatever the device's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordListCodec {
public:
    static std::string JoinInts(const std::vector<int>& values);
    static std::string JoinTexts(const std::vector<std::string>& values);
    // Every piece must be a decimal integer within 32 bits; the empty text gives an empty list. A piece
    // that does not parse gives no value.
    static std::optional<std::vector<int>> SplitInts(std::string_view text);
    static std::vector<std::string> SplitTexts(std::string_view text);

    // One decimal integer within 32 bits, and one number (decimal or exponent form), with nothing around.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};
