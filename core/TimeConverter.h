// Durations for display: "hh:mm:ss" for the investment countdowns and "mm:ss" of the part below one hour
// for the action-point countdown and the battle's play time. Seconds are cut to whole seconds first.
#pragma once

#include <string>

#include "core/MonoSingleton.h"

class TimeConverter : public MonoSingleton<TimeConverter> {
public:
    static std::string SecondToTime(float seconds);
    static std::string SecondToTimeMaxMin(float seconds);
};
