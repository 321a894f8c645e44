/*
 * Turns numbers and texts into display text, either one value through one pattern or a whole line
 * with numbered holes. Both entry points hand a patterned value to ApplyPattern, which acts on a
 * standard letter itself or passes the pattern to Custom; the decimal forms share RoundedDigits
 * and so round alike. A value without a pattern goes through Plain, and a floating one on to
 * FloatToText. ApplyPattern returns false for a pattern it cannot use, and its callers then
 * differ: FormatNumber falls back to the plain text, while FormatArgs leaves the hole as written.
 */
#include "engine/util/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The digits of |v| rounded half away from zero to `decimals` places: the integer digits (at least "0")
// and exactly `decimals` fraction digits. glibc prints the exact binary value, so printing a few more
// places than asked and rounding the text by hand gives the away-from-zero rule on true halves
// (0.25 -> "0.3"), which printf's own rounding would send to even.
void RoundedDigits(double v, int decimals, std::string& intPart, std::string& fracPart) {
    // Holds the widest request: a double has up to 309 integer digits and PrecisionOf admits at
    // most 99 decimals, so with the 20 extra places and the point the text reaches 429 characters.
    char buf[512];
    const int extra = 20;
    std::snprintf(buf, sizeof buf, "%.*f", decimals + extra, std::fabs(v));
    std::string s = buf;
    const size_t dot = s.find('.');
    std::string ip = s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // The first dropped digit alone decides. 1.005 is stored as 1.00499..., so at two decimals
    // that digit is '4' and the result stays 1.00.
    const bool roundUp =
        fp.size() > static_cast<size_t>(decimals) && fp[static_cast<size_t>(decimals)] >= '5';
    fp.resize(static_cast<size_t>(decimals));
    // Joined so that a carry can run from the fraction into the integer digits: 9.96 at one
    // decimal gives "99", which turns into "00" and then "100", split below into "10" and "0".
    std::string all = ip + fp;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<size_t>(i)] == '9') {
                all[static_cast<size_t>(i)] = '0';
            } else {
                ++all[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    // Counted from the right, because the carry may have added a digit on the left.
    intPart = all.substr(0, all.size() - static_cast<size_t>(decimals));
    fracPart = all.substr(all.size() - static_cast<size_t>(decimals));
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

// An empty text counts as zero too, which Custom needs once it has dropped every digit of a part.
bool AllZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string Group(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        // A comma follows a digit when a multiple of three digits is still to come: in "1234567"
        // after the 1 (six left) and the 4 (three left). The test for more than zero keeps a comma
        // off the end.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Fixed decimals, optionally grouped; a result that rounds to zero carries no minus sign.
std::string Fixed(double v, int decimals, bool grouped) {
    std::string ip, fp;
    RoundedDigits(v, decimals, ip, fp);
    // The sign is read from v, since RoundedDigits drops it, but judged on the rounded digits:
    // -0.004 at two decimals gives "0.00", -0.006 gives "-0.01".
    std::string out = (v < 0 && !AllZero(ip, fp)) ? "-" : "";
    out += grouped ? Group(ip) : ip;
    if (decimals > 0) out += "." + fp;
    return out;
}

bool IsFinite(const FormatArg& a) {
    if (auto* d = std::get_if<double>(&a.value())) return std::isfinite(*d);
    return true;
}

// For numbers only: std::get throws on a text, so ApplyPattern deals with texts first. Whole
// numbers beyond 2^53 may lose their last digits here, which the D form avoids by staying in
// integers.
double AsDouble(const FormatArg& a) {
    if (auto* i = std::get_if<int64_t>(&a.value())) return static_cast<double>(*i);
    return std::get<double>(a.value());
}

// Reads the digit count after a standard pattern letter ("N2" -> 2); -1 when absent, -2 when bad.
int PrecisionOf(std::string_view rest) {
    if (rest.empty()) return -1;
    // Two digits at most keeps the result within 99, the limit the buffer in RoundedDigits is
    // sized for.
    if (rest.size() > 2) return -2;
    int n = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return -2;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A custom pattern made of '0' (a digit always shown), '#' (a digit shown when significant), '.', ','
// (thousands grouping when it stands between integer placeholders) and an optional '%' (a percentage).
bool Custom(const FormatArg& arg, std::string_view pattern, std::string& out) {
    bool percent = false, seenDot = false, grouped = false;
    int intZeros = 0, fracZeros = 0, fracAll = 0, placeholders = 0;
    for (char c : pattern) {
        switch (c) {
            case '0':
                ++placeholders;
                if (seenDot) {
                    ++fracZeros;
                    ++fracAll;
                } else {
                    ++intZeros;
                }
                break;
            case '#':
                ++placeholders;
                if (seenDot) ++fracAll;
                break;
            case '.':
                if (seenDot) return false;
                seenDot = true;
                break;
            case ',':
                // A comma anywhere before the point switches grouping on; one after the point is
                // accepted and has no effect.
                if (!seenDot) grouped = true;
                break;
            case '%':
                percent = true;
                break;
            default:
                return false;
        }
    }
    // A pattern needs at least one digit placeholder, so "%" alone is refused. All refusals come
    // before `out` is written.
    if (placeholders == 0 || fracAll > 20) return false;
    double v = AsDouble(arg) * (percent ? 100.0 : 1.0);
    std::string ip, fp;
    // Rounded to the most decimals the pattern allows; the zeros beyond the required ones are then
    // trimmed. 12.5 through "0.0##" gives "500", cut back to "5".
    RoundedDigits(v, fracAll, ip, fp);
    while (static_cast<int>(fp.size()) > fracZeros && !fp.empty() && fp.back() == '0') fp.pop_back();
    // Without a '0' before the point a zero integer part disappears: 0.5 through "#.##" gives
    // ".5", and 0 through "#" gives an empty text.
    if (ip == "0" && intZeros == 0) ip.clear();
    while (static_cast<int>(ip.size()) < intZeros) ip.insert(ip.begin(), '0');
    out = (v < 0 && !AllZero(ip, fp)) ? "-" : "";
    // Grouping comes after the zero padding, so the padded zeros are grouped as well: 7 through
    // "0,000" gives "0,007".
    out += grouped ? Group(ip) : ip;
    if (!fp.empty()) out += "." + fp;
    if (percent) out += "%";
    return true;
}

bool ApplyPattern(const FormatArg& arg, std::string_view pattern, std::string& out) {
    if (auto* s = std::get_if<std::string>(&arg.value())) {
        out = *s;  // texts ignore number patterns
        return true;
    }
    // Tested after the texts, so "{0:}" shows a text argument but is left as written for a number.
    if (pattern.empty()) return false;
    // NaN and the infinities have no digits to round or pad, so they must leave before the
    // patterns are applied.
    if (!IsFinite(arg)) {
        out = FloatToText(AsDouble(arg));
        return true;
    }
    const char letter = pattern[0];
    const bool isInt = std::holds_alternative<int64_t>(arg.value());
    if (std::string_view("NnFfPpDd").find(letter) != std::string_view::npos) {
        const int prec = PrecisionOf(pattern.substr(1));
        if (prec == -2) return false;
        switch (letter) {
            case 'N':
            case 'n':
                out = Fixed(AsDouble(arg), prec < 0 ? 2 : prec, true);
                return true;
            case 'F':
            case 'f':
                out = Fixed(AsDouble(arg), prec < 0 ? 2 : prec, false);
                return true;
            case 'P':
            case 'p':
                out = Fixed(AsDouble(arg) * 100.0, prec < 0 ? 2 : prec, true) + "%";
                return true;
            default: {
                if (!isInt) return false;  // D is for whole numbers only
                const int64_t i = std::get<int64_t>(arg.value());
                // Negating the lowest int64_t directly would overflow. Adding 1 first keeps the
                // negation in range, and the missing 1 is added back unsigned: -5 gives 4, then 5.
                std::string digits = std::to_string(i < 0 ? -(i + 1) + 1ull : static_cast<uint64_t>(i));
                while (static_cast<int>(digits.size()) < prec) digits.insert(digits.begin(), '0');
                // The sign goes on after padding and does not count towards the width: -7 through
                // "D3" gives "-007".
                out = (i < 0 ? "-" : "") + digits;
                return true;
            }
        }
    }
    return Custom(arg, pattern, out);
}

std::string Plain(const FormatArg& arg) {
    const auto& v = arg.value();
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return FloatToText(*d);
    return std::get<std::string>(v);
}

}  // namespace

std::string FloatToText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which would otherwise keep its minus sign.
    if (v == 0) return "0";

    // Seven significant digits in scientific form, then the point is placed by hand.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6e", v);
    std::string s = buf;
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    // The form is always one digit, the point, six digits and the exponent, so the point is
    // skipped by position: "1.250000e+01" gives "1250000", trimmed to "125".
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);  // 7 digits
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent >= 15 || exponent < -15) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ebuf;
    } else if (exponent < 0) {
        // Float 0.1 widened to double is 0.100000001..., which rounds to digits "1" with exponent
        // -1: no zeros are inserted and the text is "0.1".
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        // The digits end before the units place, or just at it, so zeros fill the gap: digits "1"
        // with exponent 9 become "1000000000".
        out = digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
              digits.substr(static_cast<size_t>(exponent + 1));
    }
    return negative ? "-" + out : out;
}

std::string FormatNumber(const FormatArg& value, std::string_view pattern) {
    std::string out;
    if (pattern.empty() || !ApplyPattern(value, pattern, out)) return Plain(value);
    return out;
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before holes, so "{{0}}" comes out as "{0}" and is not filled
        // in.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }

        // A hole: "{index}" or "{index:pattern}". Anything that does not read as one stays as written.
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view body = pattern.substr(i + 1, close - i - 1);
        const size_t colon = body.find(':');
        const std::string_view indexText = body.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
        // Four digits at most keep atoi far from overflow. A second '{' inside the body means the
        // first one opened no hole.
        bool ok = !indexText.empty() && indexText.size() <= 4 &&
                  indexText.find_first_not_of("0123456789") == std::string_view::npos &&
                  body.find('{') == std::string_view::npos;
        std::string piece;
        if (ok) {
            const size_t index = static_cast<size_t>(std::atoi(std::string(indexText).c_str()));
            if (index >= args.size()) {
                ok = false;
            } else if (colon == std::string_view::npos) {
                piece = Plain(args[index]);
            } else {
                ok = ApplyPattern(args[index], format, piece);
            }
        }
        if (ok) {
            out += piece;
            i = close + 1;
        } else {
            // Only the brace is consumed, so a real hole further on is still found: in "{a {0}"
            // the first brace is copied and {0} is filled in.
            out += c;  // leave the brace and go on: the rest of the hole is copied as plain text
            ++i;
        }
    }
    return out;
}

}  // namespace engine
