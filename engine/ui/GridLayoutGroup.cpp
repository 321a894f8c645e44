/*
 * Sizes and places equal cells from one column count, from which the rows, the block size and the
 * cell positions follow, so measuring and arranging agree. ContentSize adds the padding to the
 * block, while Arrange aligns the block in the inner rectangle and fills it row by row.
 * ReadSettings adds the grid's own fields to those of the base class.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int n) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
            return std::max(1, (n + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    float step = cellSize.x + spacing.x;
    if (step <= 0) return std::max(1, n);
    // The last column needs no gap after it, hence the extra spacing: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3. The small addend keeps rounding error from losing a column
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((InnerSize().x + spacing.x + 1e-3f) / step)));
}

int GridLayoutGroup::RowCount(int n) const {
    int cols = ColumnCount(n);
    return n > 0 ? (n + cols - 1) / cols : 0;
}

Vec2 GridLayoutGroup::BlockSize(int n) const {
    if (n == 0) return {};
    // With fewer children than columns, the block is only as wide as the children, so alignment
    // uses the occupied width.
    int cols = std::min(ColumnCount(n), n), rows = RowCount(n);
    return {cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

Vec2 GridLayoutGroup::ContentSize() const {
    Vec2 b = BlockSize(static_cast<int>(LayoutChildren().size()));
    return {b.x + padding.left + padding.right, b.y + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols = ColumnCount(n);
    Vec2 block = BlockSize(n), inner = InnerSize();
    float x0 = padding.left + (inner.x - block.x) * AlignmentX(childAlignment);
    float y0 = padding.top + (inner.y - block.y) * AlignmentY(childAlignment);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Place(kids[static_cast<size_t>(i)],
              {x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

void GridLayoutGroup::ReadSettings(Settings& s) const {
    LayoutGroup::ReadSettings(s);
    s.Add(cellSize.x);
    s.Add(cellSize.y);
    s.Add(spacing.x);
    s.Add(spacing.y);
    s.Add(static_cast<float>(constraint));
    s.Add(static_cast<float>(constraintCount));
}

}  // namespace engine
