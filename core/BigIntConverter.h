// Big numbers for display: gold amounts and prices below 10000 as they are, larger ones with one decimal
// and a K, M or B suffix ("12.3K", "123.5M"). The suffix is chosen before rounding, so 9999950 shows as
// "10000.0K".
#pragma once

#include <string>

#include "core/MonoSingleton.h"

class BigIntConverter : public MonoSingleton<BigIntConverter> {
public:
    static std::string BigIntToString(double value);
    // The number format "0.0": one decimal, rounded half away from zero on the exact value.
    static std::string OneDecimal(double value);
};
