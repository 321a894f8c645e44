// The text of a damage label, in the battle over a hit monster or boss and in the hub's idle fight: "-"
// and the whole points lost, truncated towards zero, in plain decimal digits. A loss of 0.7 reads "-0", a
// loss beyond every integer type still reads as its digits, one that is not a number as "-0", and a gain
// keeps its own sign after the dash ("--5"). The hub's power label shows the attack damage the same way,
// without the dash.
#pragma once

#include <string>

class DamageText {
public:
    static std::string Loss(double pointsLost);
    // The whole part of `value`, truncated towards zero, in plain decimal digits, however large; "0" for a
    // negative zero and for a value that is not a finite number.
    static std::string Whole(double value);
};
