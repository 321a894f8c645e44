// The stage the player chose, as it travels from the hub to the battle and back: the device setting
// "EnterStage". The battle reads it through `Read` with stage 1 for a missing setting, held within the
// stage table; the hub reads it as it stands (`Stored`, the record's furthest stage when missing) and
// lets its setter turn down a value out of range. The battle's return writes the stage it played, plus
// one after a clear.
#pragma once

class StageChoice {
public:
    static constexpr const char* kKey = "EnterStage";

    // A stage held within 1 ... bound (1 when the bound is below 1).
    static int Clamp(int stage, int bound);
    // The stored choice as it stands, or `fallback` when none is stored.
    static int Stored(int fallback);
    // The stored choice, or `fallback` when none is stored, brought into 1 ... bound.
    static int Read(int fallback, int bound);
    static void Write(int stage);
};
