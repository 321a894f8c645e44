/*
 * Boxes are filed by cell, and CellsOf gives the range of cells that filing, unfiling and queries
 * walk. An entry remembers the range it was filed under, so Unfile has to run before that range or
 * the oversize flag changes. Ids are indexes into entries_ and are reused after Remove; a separate
 * insertion number keeps answers in order. Query returns a reference to one shared vector, which
 * the next Query overwrites.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A zero, negative or non-finite size becomes 2. cellSize_ must stay declared before inverse_,
// since members are initialised in declaration order.
SpatialGrid::SpatialGrid(float cellSize)
    : cellSize_(cellSize > 0 && std::isfinite(cellSize) ? cellSize : 2.f), inverse_(1.f / cellSize_) {}

// Cells are numbered by the floor of a coordinate over the cell size; a box that would cover more than
// kMaxCells cells (or reach past the numbering) is oversize.
SpatialGrid::Range SpatialGrid::CellsOf(const Box& box, bool& oversize) const {
    oversize = false;
    Range r;
    bool finite = std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
                  std::isfinite(box.max.y);
    // The default range is empty (x1 = -1 is below x0 = 0), so the loops over it do nothing.
    if (!finite || box.min.x > box.max.x || box.min.y > box.max.y) return r;
    // The same monotonic numbering for entries and questions, so a box always finds the cells it covers.
    constexpr float kLimit = 1e9f;
    float x0 = std::floor(box.min.x * inverse_);
    float y0 = std::floor(box.min.y * inverse_);
    float x1 = std::floor(box.max.x * inverse_);
    float y1 = std::floor(box.max.y * inverse_);
    // Tested while still floats, because casting a value outside int32_t is undefined. With cells
    // of 2, a box from (-1, 0) to (3, 1) covers x cells -1 to 1 and y cell 0, three in all.
    if (!(x0 >= -kLimit && y0 >= -kLimit && x1 <= kLimit && y1 <= kLimit) ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
        oversize = true;
        return r;
    }
    r.x0 = static_cast<int32_t>(x0);
    r.y0 = static_cast<int32_t>(y0);
    r.x1 = static_cast<int32_t>(x1);
    r.y1 = static_cast<int32_t>(y1);
    return r;
}

void SpatialGrid::File(Id id) {
    Entry& e = entries_[id];
    if (e.oversize) {
        oversize_.push_back(id);
        return;
    }
    for (int32_t x = e.cells.x0; x <= e.cells.x1; ++x)
        for (int32_t y = e.cells.y0; y <= e.cells.y1; ++y) cells_[Key(x, y)].push_back(id);
}

void SpatialGrid::Unfile(Id id) {
    Entry& e = entries_[id];
    // Overwriting with the last id avoids shifting the list; the order inside a cell does not
    // matter because Query sorts its answer.
    auto drop = [id](std::vector<Id>& list) {
        auto it = std::find(list.begin(), list.end(), id);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (e.oversize) {
        drop(oversize_);
        return;
    }
    for (int32_t x = e.cells.x0; x <= e.cells.x1; ++x)
        for (int32_t y = e.cells.y0; y <= e.cells.y1; ++y) {
            auto it = cells_.find(Key(x, y));
            if (it == cells_.end()) continue;
            drop(it->second);
            // Emptied cells go, or the map would keep one for every place a moving entry has
            // passed.
            if (it->second.empty()) cells_.erase(it);
        }
}

SpatialGrid::Id SpatialGrid::Insert(const Box& box, uint64_t value) {
    Id id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<Id>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[id];
    e.box = box;
    e.value = value;
    e.order = nextOrder_++;
    e.cells = CellsOf(box, e.oversize);
    e.live = true;
    // Query never stamps with 0, so a reused slot starts as unseen.
    e.mark = 0;
    File(id);
    ++live_;
    return id;
}

void SpatialGrid::Move(Id id, const Box& box) {
    Entry& e = entries_[id];
    bool oversize = false;
    Range cells = CellsOf(box, oversize);
    e.box = box;
    if (cells == e.cells && oversize == e.oversize) return;
    Unfile(id);
    e.cells = cells;
    e.oversize = oversize;
    File(id);
}

void SpatialGrid::Remove(Id id) {
    Entry& e = entries_[id];
    // Removing an id twice in a row must not put it in free_ twice, or two later inserts would
    // share one slot.
    if (!e.live) return;
    Unfile(id);
    e.live = false;
    e.cells = Range{};
    e.oversize = false;
    free_.push_back(id);
    --live_;
}

const std::vector<SpatialGrid::Id>& SpatialGrid::Query(const Box& box) {
    answer_.clear();
    // A fresh stamp per query spares clearing the marks. When the counter wraps to 0, old stamps
    // could match again, so they are all cleared and counting restarts at 1.
    if (++mark_ == 0) {
        for (Entry& e : entries_) e.mark = 0;
        mark_ = 1;
    }
    auto consider = [&](Id id) {
        Entry& e = entries_[id];
        if (e.mark == mark_) return;
        e.mark = mark_;
        if (e.box.Overlaps(box)) answer_.push_back(id);
    };
    bool oversize = false;
    Range r = CellsOf(box, oversize);
    if (oversize) {
        // A huge question: every entry is a candidate.
        for (Id id = 0; id < entries_.size(); ++id)
            if (entries_[id].live && !entries_[id].cells.empty()) consider(id);
    } else {
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t y = r.y0; y <= r.y1; ++y) {
                auto it = cells_.find(Key(x, y));
                if (it == cells_.end()) continue;
                for (Id id : it->second) consider(id);
            }
    }
    // Oversize entries have an empty cell range, so neither branch above has considered them.
    for (Id id : oversize_) consider(id);
    std::sort(answer_.begin(), answer_.end(),
              [this](Id a, Id b) { return entries_[a].order < entries_[b].order; });
    return answer_;
}

}  // namespace engine
