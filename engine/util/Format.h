// Text formatting that never throws. Format("{0}/{1}", a, b) replaces numbered holes with the arguments;
// "{0:p}" shows a fraction as a percentage with two decimals ("12.50%"); "{0:N0}" / "{0:N2}" group
// thousands with commas and fix the decimals; "{0:F2}" fixes the decimals; "{0:D3}" pads integers.
// Custom patterns such as "{0:0.0}" work as in FormatNumber. A hole without an argument, or a bad
// pattern, is left as written. "{{" and "}}" are literal braces.
// Floats shown without a pattern follow the one float-to-text rule of FloatToText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Up to 7 significant digits, no trailing zeros, no exponent below 1e15 ("0.1", "12.5", "1234568").
std::string FloatToText(double v);

class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(float v) : value_(static_cast<double>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    const std::variant<int64_t, double, std::string>& value() const { return value_; }

private:
    std::variant<int64_t, double, std::string> value_;
};

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

// One value through one pattern, as a hole "{0:pattern}" would show it: the standard letters above, or a
// custom pattern of '0', '#', '.', ',' and '%' ("0.0" one decimal, "0.#" at most one, "#" nothing for 0,
// "#,##0" grouped). Rounding is half away from zero. A bad or empty pattern gives the plain text.
std::string FormatNumber(const FormatArg& value, std::string_view pattern);

template <class... Args>
std::string Format(std::string_view pattern, Args&&... args) {
    return FormatArgs(pattern, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

}  // namespace engine
