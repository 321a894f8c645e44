// The spatial grid: a query reports exactly the entries whose boxes overlap its own, once each and in the
// order they were inserted, wherever the boxes fall against the cells, after moves and removals, and for
// boxes too big for the grid or not sound at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "engine/physics/SpatialGrid.h"

using namespace engine;

namespace {

using Box = SpatialGrid::Box;

Box Around(float x, float y, float r) {
    return {{x - r, y - r}, {x + r, y + r}};
}

// What a query must answer: the live entries overlapping `q`, in insertion order.
std::vector<uint64_t> BruteForce(const std::vector<std::pair<uint64_t, Box>>& live, const Box& q) {
    std::vector<uint64_t> out;
    for (const auto& [value, box] : live)
        if (box.Overlaps(q)) out.push_back(value);
    return out;
}

std::vector<uint64_t> Values(SpatialGrid& grid, const Box& q) {
    std::vector<uint64_t> out;
    for (SpatialGrid::Id id : grid.Query(q)) out.push_back(grid.ValueOf(id));
    return out;
}

struct BorderCase {
    const char* name;
    Box entry;
    Box query;
    bool found;
};
void PrintTo(const BorderCase& c, std::ostream* os) {
    *os << c.name;
}

class GridBorders : public ::testing::TestWithParam<BorderCase> {};

// Cells are 2 wide: 0 and 2 and -2 are cell borders.
TEST_P(GridBorders, AnEntryIsFoundExactlyWhenTheBoxesOverlap) {
    const BorderCase& c = GetParam();
    SpatialGrid grid(2);
    grid.Insert(c.entry, 7);
    EXPECT_EQ(Values(grid, c.query), c.found ? std::vector<uint64_t>{7} : std::vector<uint64_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridBorders,
    ::testing::Values(
        BorderCase{"inside one cell", Around(1, 1, 0.3f), Around(1.2f, 1, 0.3f), true},
        BorderCase{"entry across a border, query on the far side", Around(2, 1, 0.3f), Around(2.5f, 1, 0.3f),
                   true},
        BorderCase{
            "boxes touching exactly at a border", {{1.5f, 0.5f}, {2, 1.5f}}, {{2, 0.5f}, {2.5f, 1.5f}}, true},
        BorderCase{"a hair apart across a border",
                   {{1.5f, 0.5f}, {2, 1.5f}},
                   {{2.0001f, 0.5f}, {2.5f, 1.5f}},
                   false},
        BorderCase{"a corner cell apart", Around(1.9f, 1.9f, 0.05f), Around(2.1f, 2.1f, 0.05f), false},
        BorderCase{"negative cells", Around(-2, -2, 0.2f), Around(-1.7f, -2.1f, 0.2f), true},
        BorderCase{"across zero", Around(0, 0, 0.1f), Around(-0.15f, 0.15f, 0.1f), true},
        BorderCase{"a point entry on a border", {{2, 2}, {2, 2}}, Around(1.9f, 1.9f, 0.1f), true},
        BorderCase{"a far entry", Around(40, -40, 0.5f), Around(1, 1, 3), false},
        BorderCase{"an entry bigger than the grid allows", Around(0, 0, 100), Around(60, 60, 1), true},
        BorderCase{"a query bigger than the grid allows", Around(33, -7, 0.3f), Around(0, 0, 100), true},
        BorderCase{
            "an unsound entry is never found", {{std::nanf(""), 0}, {1, 1}}, Around(0, 0, 1000), false},
        BorderCase{"an inverted entry is never found", {{1, 1}, {0, 0}}, Around(0.5f, 0.5f, 1), false},
        BorderCase{"an unsound query finds nothing",
                   Around(0, 0, 1),
                   {{0, 0}, {std::numeric_limits<float>::infinity(), 1}},
                   false}),
    [](const ::testing::TestParamInfo<BorderCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Random inserts, moves (small ones inside a cell and jumps across many) and removals, with entries of
// every size, checked against the brute-force answer after every change.
TEST(SpatialGrid, AgreesWithBruteForceThroughMovesAndRemovals) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-12, 12), size(0, 1.5f), nudge(-0.2f, 0.2f), chance(0, 1);
    SpatialGrid grid(2);
    struct Live {
        SpatialGrid::Id id;
        uint64_t value;
        Box box;
    };
    std::vector<Live> live;
    uint64_t next = 1;
    auto check = [&] {
        std::vector<std::pair<uint64_t, Box>> view;
        for (const Live& l : live) view.push_back({l.value, l.box});
        for (int q = 0; q < 8; ++q) {
            Box query = Around(pos(rng), pos(rng), size(rng) * 3);
            ASSERT_EQ(Values(grid, query), BruteForce(view, query));
        }
    };
    for (int round = 0; round < 400; ++round) {
        float r = chance(rng);
        if (r < 0.4f || live.empty()) {
            Box b =
                chance(rng) < 0.03f ? Around(pos(rng), pos(rng), 30) : Around(pos(rng), pos(rng), size(rng));
            live.push_back({grid.Insert(b, next), next, b});
            ++next;
        } else if (r < 0.85f) {
            Live& l = live[rng() % live.size()];
            Vec2 c = (l.box.min + l.box.max) * 0.5f;
            float half = (l.box.max.x - l.box.min.x) / 2;
            l.box = chance(rng) < 0.7f ? Around(c.x + nudge(rng), c.y + nudge(rng), half)
                                       : Around(pos(rng), pos(rng), half);
            grid.Move(l.id, l.box);
        } else {
            size_t i = rng() % live.size();
            grid.Remove(live[i].id);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));  // keeps the insertion order
        }
        ASSERT_EQ(grid.size(), live.size());
        check();
    }
}

// A removed entry is gone even when its number is handed out again; the newcomer answers after the
// entries inserted before it. Moving an unsound entry to a sound box files it.
TEST(SpatialGrid, ReusedNumbersAndRepairedBoxes) {
    SpatialGrid grid(2);
    SpatialGrid::Id a = grid.Insert(Around(0, 0, 0.5f), 1);
    grid.Insert(Around(0.2f, 0, 0.5f), 2);
    grid.Remove(a);
    grid.Remove(a);  // twice does nothing more
    SpatialGrid::Id c = grid.Insert(Around(-0.2f, 0, 0.5f), 3);
    EXPECT_EQ(Values(grid, Around(0, 0, 1)), (std::vector<uint64_t>{2, 3}));

    grid.Move(c, {{std::nanf(""), 0}, {0, 0}});
    EXPECT_EQ(Values(grid, Around(0, 0, 1)), (std::vector<uint64_t>{2}));
    grid.Move(c, Around(5, 5, 0.5f));
    EXPECT_EQ(Values(grid, Around(5, 5, 0.1f)), (std::vector<uint64_t>{3}));
    EXPECT_EQ(grid.size(), 2u);
}

}  // namespace
