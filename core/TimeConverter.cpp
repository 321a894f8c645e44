#include "core/TimeConverter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Seconds cut toward zero; a value outside the integer range (or not a number) is held at its end.
int64_t WholeSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    constexpr double kMax = double(std::numeric_limits<int>::max());
    double s = std::trunc(double(seconds));
    if (s > kMax) s = kMax;
    if (s < -kMax) s = -kMax;
    return int64_t(s);
}

// At least two digits, a minus sign in front of negative values ("05", "123", "-05").
std::string TwoDigits(int64_t v) {
    std::string digits = std::to_string(std::llabs(v));
    if (digits.size() < 2) digits = "0" + digits;
    return v < 0 ? "-" + digits : digits;
}

}  // namespace

std::string TimeConverter::SecondToTime(float seconds) {
    int64_t n = WholeSeconds(seconds);
    return TwoDigits(n / 3600) + ":" + TwoDigits((n % 3600) / 60) + ":" + TwoDigits(n % 60);
}

std::string TimeConverter::SecondToTimeMaxMin(float seconds) {
    int64_t r = WholeSeconds(seconds) % 3600;
    return TwoDigits(r / 60) + ":" + TwoDigits(r % 60);
}
