#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestHelpers.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class LayoutTest : public UiFixture {
protected:
    // A 400 x 600 box with its top-left corner at (0, 0).
    RectTransform* Box(Vec2 size = {400, 600}) {
        RectTransform* b = UiFactory::CreateRect(root, "Box", size);
        b->SetAnchors({0, 0}, {0, 0});
        b->pivot = {0, 0};
        b->SetAnchoredPosition({0, 0});
        return b;
    }
    RectTransform* Child(RectTransform* parent, Vec2 size) {
        return UiFactory::CreateRect(&parent->transform(), "Child", size);
    }
};

TEST_F(LayoutTest, VerticalStacksActiveChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* box = Box();
    auto* v = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    v->childAlignment = Alignment::UpperRight;
    RectTransform* a = Child(box, {100, 50});
    RectTransform* hidden = Child(box, {100, 70});
    RectTransform* b = Child(box, {200, 60});
    hidden->gameObject()->SetActive(false);
    Step();
    // Inner area x 10..380, y 30..560; right-aligned.
    ExpectRectNear(a->GetWorldRect(), {280, 30, 100, 50});
    ExpectRectNear(b->GetWorldRect(), {180, 85, 200, 60});

    // Centred on both axes: the block (115 high) sits in the middle of the 530 inner height.
    v->childAlignment = Alignment::MiddleCenter;
    Step();
    ExpectRectNear(a->GetWorldRect(), {145, 237.5f, 100, 50});
    ExpectRectNear(b->GetWorldRect(), {95, 292.5f, 200, 60});

    // The inactive child comes back into the column when shown.
    hidden->gameObject()->SetActive(true);
    v->childAlignment = Alignment::UpperLeft;
    Step();
    ExpectRectNear(hidden->GetWorldRect(), {10, 85, 100, 70});
    ExpectRectNear(b->GetWorldRect(), {10, 160, 200, 60});
}

TEST_F(LayoutTest, HorizontalControlsChildSizes) {
    RectTransform* box = Box({430, 100});
    auto* h = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 10, 10};
    h->spacing = 5;
    h->controlChildWidth = true;
    h->controlChildHeight = true;
    RectTransform* kids[] = {Child(box, {1, 1}), Child(box, {1, 1}), Child(box, {1, 1})};
    Step();
    // (410 - 2 * 5) / 3 = 133.33 each, full inner height 80.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectRectNear(kids[i]->GetWorldRect(), {10 + i * (400.f / 3 + 5), 10, 400.f / 3, 80});
    }
}

TEST_F(LayoutTest, GridFillsRowsAndFitsItsHeight) {
    RectTransform* box = Box({330, 10});
    auto* g = box->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->fitHeight = true;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 7; ++i) kids.push_back(Child(box, {5, 5}));
    Step();
    // 330 wide holds 3 columns of 100 with 10 between; 7 cells make 3 rows.
    EXPECT_EQ(g->ColumnCount(7), 3);
    ExpectRectNear(kids[0]->GetWorldRect(), {0, 0, 100, 80});
    ExpectRectNear(kids[2]->GetWorldRect(), {220, 0, 100, 80});
    ExpectRectNear(kids[3]->GetWorldRect(), {0, 100, 100, 80});
    ExpectRectNear(kids[6]->GetWorldRect(), {0, 200, 100, 80});
    EXPECT_FLOAT_EQ(box->size().y, 280);

    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->childAlignment = Alignment::UpperCenter;
    Step();
    // Two columns (210 wide) centred in 330: the block starts at 60.
    ExpectRectNear(kids[1]->GetWorldRect(), {170, 0, 100, 80});
    ExpectRectNear(kids[6]->GetWorldRect(), {60, 300, 100, 80});
    EXPECT_FLOAT_EQ(box->size().y, 380);
}

// A column of rows, each row a horizontal layout that fits its own width; the column sizes itself to
// the rows and the rows are placed after their final size is known.
TEST_F(LayoutTest, NestedLayoutsSizeInsideOutAndPlaceOutsideIn) {
    RectTransform* box = Box({10, 10});
    auto* column = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {5, 5, 5, 5};
    column->fitWidth = true;
    column->fitHeight = true;
    column->childAlignment = Alignment::UpperCenter;
    std::vector<RectTransform*> rows;
    for (int r = 0; r < 2; ++r) {
        RectTransform* row = Child(box, {0, 50});
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 4;
        h->fitWidth = true;
        for (int i = 0; i < r + 2; ++i) Child(row, {40, 50});
        rows.push_back(row);
    }
    Step();
    // Rows are 2 * 40 + 4 = 84 and 3 * 40 + 8 = 128 wide; the column is 128 + 10 wide, 110 + 10 high.
    EXPECT_FLOAT_EQ(rows[0]->size().x, 84);
    EXPECT_FLOAT_EQ(rows[1]->size().x, 128);
    EXPECT_EQ(box->size(), Vec2(138, 120));
    ExpectRectNear(rows[0]->GetWorldRect(), {27, 5, 84, 50});
    ExpectRectNear(rows[1]->GetWorldRect(), {5, 65, 128, 50});
    Transform* lastCell = rows[1]->transform().GetChild(2);
    ExpectRectNear(RectOf(lastCell->gameObject())->GetWorldRect(), {93, 65, 40, 50});
}

}  // namespace
