// Keeps every entry of a reward notice inside its box: it sits on the notice's `RewardSlot` parent and
// lays the entries out in rows, centred, each at its own size and `spacing` apart, with as many in a row
// as gives them the most room (one row while they fit). When even that would run past the box, the whole
// block shrinks until it fits, so a notice shows every entry it is given however many there are. Entries
// may be added at any time (the chest's reveal adds one at a time); they are placed in the same frame.
#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RewardSlotLayout : public engine::Component {
public:
    float spacing = 12;

    void LateUpdate() override { Arrange(); }
    // Places the entries now (a caller that reads their places right after adding them).
    void Arrange();

private:
    size_t entries_ = 0;
    engine::Vec2 cell_{}, box_{};
};
