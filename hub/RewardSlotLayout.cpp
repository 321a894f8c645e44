/*
 * Arrange gathers the active children with their largest width and height, and stops there if
 * count, cell and box match the last pass, which keeps the call in LateUpdate cheap. Otherwise it
 * picks a row length, places the children and scales the parent.
 */
#include "hub/RewardSlotLayout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

using namespace engine;

void RewardSlotLayout::Arrange() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> kids;
    Vec2 cell{};
    for (Transform* child : transform().children()) {
        GameObject* go = child->gameObject();
        auto* rect = go->activeSelf() ? go->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        kids.push_back(rect);
        Vec2 s = rect->size();
        cell = {std::max(cell.x, s.x), std::max(cell.y, s.y)};
    }
    const Vec2 box = self->size();
    if (kids.size() == entries_ && cell == cell_ && box == box_) return;
    entries_ = kids.size(), cell_ = cell, box_ = box;
    const int n = static_cast<int>(kids.size());
    if (n == 0 || cell.x <= 0 || cell.y <= 0) {
        transform().SetLocalScale({1, 1, 1});
        return;
    }

    // The number in a row that leaves the largest scale; of equal ones, the widest row.
    auto blockOf = [&](int perRow) {
        int rows = (n + perRow - 1) / perRow;
        return Vec2{perRow * cell.x + (perRow - 1) * spacing, rows * cell.y + (rows - 1) * spacing};
    };
    // Five entries of 100 by 100 with spacing 12 in a 400 by 300 box: five in a row give scale
    // 0.73, four give 0.92 and three give 1, so rows of three win. Two would give 0.93.
    int perRow = n;
    float scale = 0;
    for (int k = n; k >= 1; --k) {
        Vec2 block = blockOf(k);
        float s = std::min({1.f, box.x / block.x, box.y / block.y});
        if (s > scale + 1e-4f) scale = s, perRow = k;
    }

    const int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        int row = i / perRow, col = i % perRow;
        // A short last row is centred by its own count: two entries at a step of 112 sit at -56
        // and 56.
        int inRow = std::min(perRow, n - row * perRow);
        RectTransform* kid = kids[static_cast<size_t>(i)];
        // The entry's centre on its place, whatever its pivot.
        Vec2 pivot = kid->pivot, size = kid->size();
        kid->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        kid->SetAnchoredPosition(
            {(col - (inRow - 1) * 0.5f) * (cell.x + spacing) + (pivot.x - 0.5f) * size.x,
             (row - (rows - 1) * 0.5f) * (cell.y + spacing) + (pivot.y - 0.5f) * size.y});
    }
    transform().SetLocalScale({scale, scale, 1});
}
