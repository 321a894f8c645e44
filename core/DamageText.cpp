/*
 * Loss puts a dash before whatever Whole returns, so truncation and the zero rules live in Whole
 * alone.
 */
#include "core/DamageText.h"

#include <cmath>
#include <cstdio>

std::string DamageText::Loss(double pointsLost) {
    return "-" + Whole(pointsLost);
}

std::string DamageText::Whole(double value) {
    double whole = std::trunc(value);
    if (!std::isfinite(whole)) whole = 0;
    if (whole == 0) whole = 0;  // a negative zero prints as 0
    // The largest double has 309 digits, so 400 characters also hold a sign and the terminator.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    return digits;
}
