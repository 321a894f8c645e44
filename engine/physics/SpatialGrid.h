// A uniform grid over the plane for a crowd of small boxes that move every frame and that only a few
// others ask about. Each entry is an axis-aligned box filed in every cell it covers; a query visits the
// cells its own box covers and reports each entry whose box overlaps it, once, in the order the entries
// were inserted. Cells live in a hash map, so the plane has no edge. Moving an entry within the cells it
// already covers only changes its box; an entry too big for the grid (more than kMaxCells cells) is kept
// aside and tested by every query. Boxes touching at an edge overlap.
//
// The physics world keeps its crowd colliders here (PhysicsWorld.h); the grid itself knows nothing of
// colliders: an entry carries a number of its owner's choosing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SpatialGrid {
public:
    struct Box {
        Vec2 min, max;
        bool Overlaps(const Box& o) const {
            return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
        }
    };
    using Id = uint32_t;
    static constexpr int kMaxCells = 64;

    explicit SpatialGrid(float cellSize = 2);

    // A box with a non-finite or inverted corner is filed nowhere and found by no query until it is
    // moved to a sound one.
    Id Insert(const Box& box, uint64_t value);
    void Move(Id id, const Box& box);
    void Remove(Id id);
    uint64_t ValueOf(Id id) const { return entries_[id].value; }
    const Box& BoxOf(Id id) const { return entries_[id].box; }
    size_t size() const { return live_; }
    float cellSize() const { return cellSize_; }

    // The entries whose boxes overlap `box`, in the order they were inserted.
    const std::vector<Id>& Query(const Box& box);

private:
    struct Range {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered; empty when x1 < x0
        bool operator==(const Range&) const = default;
        bool empty() const { return x1 < x0; }
    };
    struct Entry {
        Box box;
        uint64_t value = 0;
        uint64_t order = 0;  // insertion number, for the order of answers
        Range cells;
        bool oversize = false;
        bool live = false;
        uint32_t mark = 0;
    };

    Range CellsOf(const Box& box, bool& oversize) const;
    static uint64_t Key(int32_t x, int32_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }
    void File(Id id);
    void Unfile(Id id);

    float cellSize_;
    float inverse_;
    std::vector<Entry> entries_;
    std::vector<Id> free_;
    std::vector<Id> oversize_;
    std::unordered_map<uint64_t, std::vector<Id>> cells_;
    std::vector<Id> answer_;
    uint64_t nextOrder_ = 0;
    uint32_t mark_ = 0;
    size_t live_ = 0;
};

}  // namespace engine
