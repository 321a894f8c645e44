#include "core/BigIntConverter.h"

#include <cmath>
#include <cstdio>

#include "engine/util/Format.h"

std::string BigIntConverter::OneDecimal(double value) {
    if (!std::isfinite(value)) return engine::FloatToText(value);
    // The exact decimal expansion of the double, then rounded by hand at the first decimal, so that a
    // value exactly halfway (12.25) rounds away from zero as the display format does.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.40f", std::fabs(value));
    std::string digits(buffer);
    size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    int tenth = digits[point + 1] - '0';
    bool up = digits[point + 2] >= '5';
    if (up) {
        ++tenth;
        if (tenth == 10) {
            tenth = 0;
            // Carry into the whole part.
            int i = int(whole.size()) - 1;
            while (i >= 0 && whole[size_t(i)] == '9') whole[size_t(i--)] = '0';
            if (i < 0)
                whole.insert(whole.begin(), '1');
            else
                ++whole[size_t(i)];
        }
    }
    std::string out = whole + "." + char('0' + tenth);
    if (value < 0 && out != "0.0") out = "-" + out;
    return out;
}

std::string BigIntConverter::BigIntToString(double value) {
    if (value < 10000.0) return engine::FloatToText(value);
    if (value < 10000000.0) return OneDecimal(value / 1000.0) + "K";
    if (value < 10000000000.0) return OneDecimal(value / 1000000.0) + "M";
    return OneDecimal(value / 1000000000.0) + "B";
}
