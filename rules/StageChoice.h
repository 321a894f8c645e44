// The stage the player chose, as it travels from the hub to the battle and back: the device setting
// "EnterStage". Both sides read it through `Read` with their own fallback for a missing setting (the hub
// the record's furthest stage, the battle stage 1) and their own bound; the battle's return writes the
// stage it played, plus one after a clear.
#pragma once

class StageChoice {
public:
    static constexpr const char* kKey = "EnterStage";

    // A stage held within 1 ... bound (1 when the bound is below 1).
    static int Clamp(int stage, int bound);
    // The stored choice, or `fallback` when none is stored, brought into 1 ... bound.
    static int Read(int fallback, int bound);
    static void Write(int stage);
};
