// The text of a damage label, in the battle over a hit monster or boss and in the hub's idle fight: "-"
// and the whole points lost, truncated towards zero, in plain decimal digits. A loss of 0.7 reads "-0", a
// loss beyond every integer type still reads as its digits, one that is not a number as "-0", and a gain
// keeps its own sign after the dash ("--5").
#pragma once

#include <string>

class DamageText {
public:
    static std::string Loss(double pointsLost);
};
