// Children in a grid of equal cells, filled row by row from the top left. The number of columns follows
// from the width (Flexible), or is fixed, or follows from a fixed number of rows. Every child is sized
// to the cell.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for n children.
    int ColumnCount(int n) const;
    int RowCount(int n) const;

    Vec2 ContentSize() const override;
    void Arrange() override;

protected:
    void ReadSettings(Settings& s) const override;

private:
    Vec2 BlockSize(int n) const;
};

}  // namespace engine
